/*
 * Turns a board piece's saved id into a type, level and lock, draws it, and answers the pointer.
 * Init reads the id, and GetSaveId writes it back in the same form. A drag lifts the item out of
 * the board's parent; its end puts it back and asks the scene to merge, move or swap, and a
 * refusal sends it to its own cell. The grid belongs to the scene, so the item changes nothing
 * there itself.
 */
#include "minigames/icecream/IceCreamItem.h"

#include "core/Core.h"
#include "engine/base/Strings.h"
#include "minigames/icecream/IceCreamScene.h"
#include "minigames/shared/MergeImageConfig.h"

namespace vireo {
namespace {

// An ice cream's id is its level plus this for each lock layer: 203 is level 3 under two layers,
// and 3 is the same without a lock.
constexpr int kIdsPerLock = 100;

struct Family {
    const char* name;
    /// How its ids begin; an underscore and the level follow.
    std::string_view prefix;
    const char* pictures;
    /// 0 keeps the template's.
    Vec2 size;
    bool merges;
};
/// By `ItemType`.
constexpr Array<Family, 6> kFamilies{{
    {"Normal", "", kIceCreamPictures, {0, 0}, true},
    {"Seed", "seed", "UI/icecream_merge/MergeImageConfigSeed", {83, 93}, false},
    {"Box", "box", "UI/icecream_merge/MergeImageConfigBox", {81, 81}, false},
    {"Pig", "pig", "UI/icecream_merge/MergeImageConfigPig", {89, 89}, false},
    {"Coin", "coin", "UI/icecream_merge/MergeImageConfigCoin", {98, 98}, true},
    {"Tool", "tool", "UI/icecream_merge/MergeImageConfigTool", {89, 89}, true},
}};

const Family& FamilyOf(ItemType type) {
    return kFamilies[static_cast<int>(type)];
}

// A seed has no level, so its id must match whole, while the others match by their beginning.
// Whatever is left counts as Normal, whose id Init expects to be a number.
ItemType TypeOf(std::string_view id) {
    if (id == FamilyOf(ItemType::Seed).prefix) return ItemType::Seed;
    for (const ItemType type : {ItemType::Box, ItemType::Tool, ItemType::Pig, ItemType::Coin}) {
        if (id.starts_with(FamilyOf(type).prefix)) return type;
    }
    return ItemType::Normal;
}

// Skips the prefix and one separator, so "box_3" gives 3. The min keeps substr within a bare
// "box"; a missing or unreadable number counts as 0, which is logged and raised to 1.
int ParseSpecialLevel(std::string_view idstr, std::string_view prefix) {
    const int level = TryParseInt(idstr.substr(std::min(prefix.size() + 1, idstr.size()))).value_or(0);
    if (level <= 0) Log::Error("Ice cream item level error: {}", idstr);
    return std::max(level, 1);
}

}  // namespace

DEFINE_COMPONENT(IceCreamItem)

void IceCreamItem::Start() {
    Listen(this, Event::MergeSelectElement2, [this] { selectObj->SetActive(false); });
}

void IceCreamItem::Init(BoardCell cell, const std::string& idstr) {
    SetGridPosition(cell);
    itemType = TypeOf(idstr);
    if (IsBasicElement()) {
        const std::optional<int> mergeId = TryParseInt(idstr);
        if (!mergeId) return Log::Error("Merge id error!!! {}", idstr);
        curLevel = *mergeId % kIdsPerLock;
        lockLv = *mergeId / kIdsPerLock;
    } else {
        curLevel = itemType == ItemType::Seed ? 1 : ParseSpecialLevel(idstr, FamilyOf(itemType).prefix);
        iconImage->SetSize(FamilyOf(itemType).size);
    }
    RefreshIcon();
    RefreshLockState();
}

// Must mirror Init: level 4 under one layer gives "104", and a box of level 2 gives "box_2". The
// lock of a special item is not written.
std::string IceCreamItem::GetSaveId() const {
    if (IsBasicElement()) return std::to_string(curLevel + kIdsPerLock * lockLv);
    const std::string_view prefix = FamilyOf(itemType).prefix;
    return itemType == ItemType::Seed ? std::string(prefix) : fmt::format("{}_{}", prefix, curLevel);
}

void IceCreamItem::RefreshIcon() {
    const Family& family = FamilyOf(itemType);
    const MergeImageConfig& imageConfig = MergeImageConfig::Load(family.pictures);
    // The number of pictures is also the level cap that CanMergeWith uses, so a picture added to
    // the config allows one more merge.
    maxLevel = imageConfig.sprites.Count();
    if (maxLevel == 0) return Log::Error("Ice cream item image config is missing: {}", family.name);
    if (!imageConfig.OfLevel(curLevel)) return Log::Error("Ice cream item level is out of range: {}", curLevel);
    iconImage->SetSprite(imageConfig.OfLevel(curLevel));
    if (IsMaxLevel() || !family.merges) MaxLevelScaleAnimation();
}

void IceCreamItem::RefreshLockState() {
    greyBg->SetActive(IsLocked());
    // Guards the index below, where one layer takes the first sprite.
    if (lockLv > lockSprites.Count()) return Log::Error("Ice cream item lock sprite is missing: {}", lockLv);
    if (IsLocked()) greyBg->SetSprite(lockSprites[lockLv - 1]);
}

void IceCreamItem::MaxLevelScaleAnimation() {
    starObj->SetActive(true);
    // The loop is endless, and a later refresh must not start a second one on the same icon.
    if (m_maxSeq.IsRunning()) return;
    iconImage->SetScale(1.02f);
    m_maxSeq = Tween(iconImage).Scale(1.15f, 0.8f).Then().Scale(1.02f, 0.8f).DefaultEase(Ease::Linear).Loops(-1);
}

bool IceCreamItem::IsInPlay() const {
    const Ref<IceCreamScene> board = IceCreamScene::Instance();
    return board && !isSpawning && board->IsOpenCell(Cell());
}

bool IceCreamItem::IsOutBroad(BoardCell cell) const {
    return !IceCreamScene::Instance()->IsInsideBoard(cell) || cell == Cell();
}

// The rule is one-sided: the mover must be free, while the target may still have one layer, which
// the merge removes. Two layers refuse. So a free item can go onto a locked one, but not the other
// way round.
bool IceCreamItem::CanMergeWith(const Ref<IceCreamItem>& otherItem) const {
    if (!otherItem || otherItem.Get() == this) return false;
    if (otherItem->itemType != itemType || otherItem->curLevel != curLevel) return false;
    if (!FamilyOf(itemType).merges || curLevel >= maxLevel) return false;
    return IsMovable() && otherItem->IsInPlay() && otherItem->lockLv <= 1;
}

void IceCreamItem::UpgradeLevel() {
    ++curLevel;
    RefreshIcon();
}

void IceCreamItem::UnlockOneLayer() {
    if (!IsLocked() || !IsInPlay()) return;
    --lockLv;
    Instantiate("game_prefabs/icecreamlock", this);
    RefreshLockState();
}

void IceCreamItem::SnapToGrid() {
    Tween(this).Move(IceCreamScene::GetPoint(Cell()), 0.1f);
}

void IceCreamItem::OnPointerDown(const PointerEvent&) {
    // A locked item also shows its frame at the release, and must not share it with the last one.
    Trigger(Event::MergeSelectElement2);
    if (!IsMovable()) return;
    selectObj->SetActive(true);
    AudioManger::PlaySound("merge/move");
}

void IceCreamItem::OnPointerClick(const PointerEvent&) {
    if (!isDragging) IceCreamScene::Instance()->HandleItemDoubleClick(this);
}

void IceCreamItem::OnBeginDrag(const PointerEvent& event) {
    if (isDragging || !IsMovable()) return;
    // A glide or pop still running would fight the pointer. Stopped halfway, a pop leaves an odd
    // size, hence the scale reset.
    KillTweens();
    SetScale(1);
    // Out of the board, whose window would cut it off.
    SetParent(Global().UIRoot);
    Grip(event);
}

void IceCreamItem::OnDrag(const PointerEvent& event) {
    // Checked again at each move, as the item's cell may leave play during the drag.
    if (isDragging && IsMovable()) Follow(event);
}

void IceCreamItem::OnEndDrag(const PointerEvent&) {
    if (!isDragging) return;
    AudioManger::PlaySound("gem_click");
    // Must come before Drop, which reads the local position and needs it relative to the board's
    // root.
    ReturnToBoard();
    if (!IceCreamScene::Instance()) return;
    IceCreamScene::Instance()->HideGuide2();
    if (!Drop()) SnapToGrid();
}

void IceCreamItem::OnDisable() {
    if (!isDragging || IsDoomed() || Scene::IsUnloading()) return;
    ReturnToBoard();
    SetLocalPosition(IceCreamScene::GetPoint(Cell()));
}

void IceCreamItem::ReturnToBoard() {
    isDragging = false;
    // With the board closed, the item would stay behind under the UI root.
    if (!IceCreamScene::Instance()) return Destroy();
    SetParent(IceCreamScene::Instance()->ItemRoot());
    SetScale(1);
}

bool IceCreamItem::Drop() {
    const Ref<IceCreamScene> board = IceCreamScene::Instance();
    const BoardCell target = IceCreamScene::GetRowCol(LocalPosition());
    if (IsOutBroad(target)) return false;
    // A merge is tried first. Equal items at their top level cannot merge, so they swap like
    // unequal ones.
    return board->CombineItems(this, board->GetItem(target)) || board->MoveOrSwapItem(this, target);
}

}  // namespace vireo
