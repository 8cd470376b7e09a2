/*
 * Plays the opening of a card pack whose content is already booked, so nothing shown here changes
 * what the player owns. `Open` draws a pack and `Show` takes one drawn earlier; both meet in
 * `Init`. The first tap runs `OpenPack`, which reveals the cards one by one and lays them out; the
 * second runs `Claim`, which flies the duplicates' stars off, puts the new cards away and ends in
 * `GroupCallBack`. `cardList` is filled in the order of `m_pack.cards`, and `Cells` pairs the two
 * by index.
 */
#include "events/album/PasterReward.h"

#include "core/Core.h"
#include "events/album/PasterGroupReward.h"

namespace vireo {
namespace {

constexpr float kOvershoot = 0.8f;
constexpr float kRevealScale = 1.5f;
constexpr Vec2 kSlideDistance{600, 0};
/// Where the tear across the pack's top ends.
constexpr Vec2 kTearEnd{129, 199};

void ShrinkAway(const Ref<Object>& object) {
    // The pop-in may still be running and would pull the scale the other way.
    object->KillTweens();
    Tween(object).Scale(0, 0.3f).Eased(Ease::InBack, kOvershoot);
}

}  // namespace

DEFINE_COMPONENT(PasterReward)

Ref<PasterReward> PasterReward::Open(int level, RewardAction action, const Ref<Object>& parent) {
    const Ref<PasterReward> popup = Instantiate<PasterReward>("Prefabs/PasterReward", parent);
    popup->Init(std::move(action), level);
    return popup;
}

Ref<PasterReward> PasterReward::Show(DrawnPack pack, RewardAction action, const Ref<Object>& parent) {
    const Ref<PasterReward> popup = Instantiate<PasterReward>("Prefabs/PasterReward", parent);
    popup->Init(std::move(action), std::move(pack));
    return popup;
}

void PasterReward::ShowCardPacks(List<DrawnPack> packs, RewardAction action) {
    if (packs.empty()) {
        // Also the end of the chain: after the last pack the list is empty and the caller's action
        // runs.
        if (action) action(false);
        return;
    }
    DrawnPack pack = std::move(packs.front());
    // Taken out before the lambda copies the list. A copy left in it would go on holding this
    // pack's `starsOnTheWay`, and its stars would stay hidden after they had landed. The packs
    // still waiting do keep theirs hidden that way.
    packs.RemoveAt(0);
    const auto showRest = [packs, action](bool) { ShowCardPacks(packs, action); };
    Show(std::move(pack), showRest, Global().UIRoot);
}

Vec2 PasterReward::getRewardItemPos(int index, int count) {
    // Centres a row on 0: three cards stand at -240, 0 and 240, two at -150 and 150, and one at 0.
    const auto xInRow = [](int place, int length) { return (2 * place - length + 1) * (length == 2 ? 150 : 120); };
    if (count <= 3) return Vec2(xInRow(index, count), 0);
    // The lower row takes the odd card: of five, the first three stand at y -160 and the other two
    // at y 160.
    const int lowerRow = (count + 1) / 2;
    if (index < lowerRow) return Vec2(xInRow(index, lowerRow), -160);
    return Vec2(xInRow(index - lowerRow, count - lowerRow), 160);
}

void PasterReward::Awake() {
    m_tilleObj->Parent()->SetScale(Screen::NarrowFactor());
}

void PasterReward::Init(RewardAction action, int level) {
    Init(std::move(action), PasterManager::DrawPack(level));
}

void PasterReward::Init(RewardAction action, DrawnPack pack) {
    m_action = std::move(action);
    m_index = pack.level;
    // Levels count from 1 and the sprites from 0.
    m_kuangObj->SetSprite(kuangSprites[m_index - 1]);
    m_pack = std::move(pack);
    SlideIn();
}

void PasterReward::OnDestroy() {
    // For a popup that goes before its stars have flown. After a normal claim the pointer is
    // already empty and this does nothing.
    ShowStarsArrived();
}

void PasterReward::ShowStarsArrived() {
    m_pack.starsOnTheWay.reset();
}

void PasterReward::SlideIn() {
    AudioManger::PlaySound("vireo1");
    m_skeleton->Play(fmt::format("pack{}-", m_index));
    // Starts 600 to the left; the `MoveBy` below brings it back to its place in the prefab.
    packageObj->SetLocalPosition(packageObj->LocalPosition() - kSlideDistance);
    packageObj->SetScale(0.2f);
    Tween(packageObj).Scale(1, 0.6f).MoveBy(kSlideDistance, 0.6f).Delay(0.2f).Eased(Ease::OutBack, kOvershoot);
    Utils::PopScale(m_tilleObj, 0, 1);
    Utils::PopScale(m_tapObj, 0.3f, 1);
}

void PasterReward::OnPointerClick(const PointerEvent&) {
    // `m_canTouch` works the other way round here: while it is true, taps are ignored. A tap sets
    // it, and `LayOutCards` clears it for the claim.
    if (std::exchange(m_canTouch, true)) return;
    StartRoutine(std::exchange(m_isOpen, true) ? Claim() : OpenPack());
}

Routine PasterReward::OpenPack() {
    co_await NextFrame();
    m_tapObj->SetActive(false);
    AudioManger::PlaySound("shikai");
    m_skeleton->Play(fmt::format("pack{}", m_index));
    Instantiate("Lizi/open", m_tilleObj->Parent())->SetLocalPosition(kTearEnd);
    Tween(m_skeleton).MoveBy({0, -10}, 0.2f).On(m_kuangObj).MoveBy({0, -10}, 0.2f);
    co_await Wait(0.5f);

    m_kuangObj->SetActive(true);
    const List<Ref<Object>> backs = RaiseCardBacks();
    co_await Wait(0.2f);
    Tween(packageObj).MoveY(packageObj->LocalPosition().y - 700, 0.4f);
    co_await Wait(0.4f);
    for (int i = 0; i < backs.Count(); ++i) co_await Reveal(backs[i], m_pack.cards[i]);

    m_kuangObj->SetActive(false);
    Tween(m_skeleton).MoveY(-500, 0.5f).Eased(Ease::InBack, kOvershoot);
    // Outlasts the 0.2 s fade that `Reveal` leaves running on the last card, which would otherwise
    // work against the alpha that `LayOutCards` sets.
    co_await Wait(0.3f);
    LayOutCards();
}

List<Ref<Object>> PasterReward::RaiseCardBacks() {
    List<Ref<Object>> backs;
    for (int i = 0; i < m_pack.cards.Count(); ++i) {
        const Ref<Object> back = Clone(cardObj, packageObj);
        // Each back goes in at index 1 and pushes the earlier ones along, so the first card's back
        // ends up last among them.
        back->SetSiblingIndex(1);
        back->SetLocalPosition(cardObj->LocalPosition() - Vec2(0, 30));
        back->SetActive(true);
        // Rises by 20, 25, 30 and so on, so that the backs stand apart.
        Tween(back).MoveBy(Vec2(0, 20 + 5 * i), 0.15f);
        backs.push_back(back);
    }
    return backs;
}

Routine PasterReward::Reveal(Ref<Object> back, DrawnCard drawn) {
    // The back is a child of the pack, which has slid 700 down by now, so the middle is given in
    // world coordinates.
    Tween(back).MoveWorld({0, 0}, 0.3f).Scale(kRevealScale, 0.2f).Delay(0.1f);
    AudioManger::PlaySound("reward1");
    co_await Wait(0.2f);
    Tween(back).Turn(180, 0.3f);
    co_await Wait(0.2f);

    back->SetActive(false);
    const Ref<Object> burst = Instantiate("Lizi/bomb", packageObj->Parent());
    // Put beside the pack, not in it, or it would be down there with it.
    const Ref<PasterItemCtrl> cell = Instantiate<PasterItemCtrl>("Prefabs/item", packageObj->Parent());
    cell->Init(drawn.card.x, drawn.card.y);
    cell->IsNew(drawn.isNew);
    // The back is hidden and not destroyed, because its place is still needed here. The two waits
    // of 0.2 s cover its delay of 0.1 s and its move of 0.3 s.
    cell->SetWorldPosition(back->WorldPosition());
    cell->SetScale(1.6f);
    Tween(cell).Scale(kRevealScale, 0.1f);
    cardList.push_back(cell);
    co_await Wait(0.4f);
    burst->Destroy();
    // Only faded: the same cells come back in `LayOutCards`.
    Tween(cell).Fade(0, 0.2f);
}

void PasterReward::LayOutCards() {
    m_tapObj->SetText("Tap to claim");
    Utils::PopScale(m_tapObj, 0, 1);
    m_canTouch = false;
    for (int i = 0; i < cardList.Count(); ++i) {
        cardList[i]->GetComponent<CanvasGroup>()->alpha = 1;
        cardList[i]->SetLocalPosition(getRewardItemPos(i, cardList.Count()));
        Utils::PopScale(cardList[i], 0, 1);
    }
    AudioManger::PlaySound("vireo3");
}

Routine PasterReward::Claim() {
    co_await NextFrame();
    ShrinkAway(m_tapObj);
    co_await RecycleDuplicates();
    co_await PutNewCardsAway();
    GroupCallBack();
}

Routine PasterReward::RecycleDuplicates() {
    const List<Ref<PasterItemCtrl>> duplicates = Cells(false);
    for (const Ref<PasterItemCtrl>& cell : duplicates) {
        cell->KillTweens();
        Tween(cell).Scale(0, 0.1f);
        FlyStar(cell->GetStar(), cell->WorldPosition());
    }
    if (duplicates.empty()) co_return;
    recycleBtn->SetActive(true);
    // The flight in `FlyStar`: 0.3 s of waiting and 0.6 s of moving.
    co_await Wait(0.9f);
    // Booked with the draw; the counter now shows them arrived.
    ShowStarsArrived();
    // Sent after the release, since `RecycleBtn` reads `StarsShown` when it hears this.
    Trigger(Event::ChangePasterStar);
    ShowEffect("game_prefabs/CoinCollect", recycleBtn->WorldPosition());
    co_await Wait(0.1f);
}

Routine PasterReward::PutNewCardsAway() {
    const List<Ref<PasterItemCtrl>> cells = Cells(true);
    for (const Ref<PasterItemCtrl>& cell : cells) ShrinkAway(cell);
    if (!cells.empty()) co_await Wait(0.3f);
    for (const Ref<PasterItemCtrl>& cell : cells) ShowEffect("Lizi/last", cell->WorldPosition());
    co_await Wait(0.3f);
}

List<Ref<PasterItemCtrl>> PasterReward::Cells(bool isNew) const {
    List<Ref<PasterItemCtrl>> cells;
    for (int i = 0; i < cardList.Count(); ++i) {
        if (m_pack.cards[i].isNew == isNew) cells.push_back(cardList[i]);
    }
    return cells;
}

void PasterReward::FlyStar(int num, Vec2 position) {
    const Ref<Object> star = Instantiate("Prefabs/star", this);
    star->SetWorldPosition(position);
    star->GetComponentInChildren<Text>()->SetText("+{0}", num);
    Utils::PopScale(star, 0.1f, 1);
    ShowEffect("Lizi/last2", position);
    Tween(star).Wait(0.3f).MoveWorld(recycleBtn->WorldPosition(), 0.6f).ThenDestroy();
}

void PasterReward::ShowEffect(std::string_view path, Vec2 position) {
    Instantiate(path, this)->SetWorldPosition(position);
}

void PasterReward::GroupCallBack() {
    // Each group's popup calls back here when it is done. With two groups this runs three times:
    // twice to show a prize, with this popup hidden, and once to finish.
    if (m_shownGroups < m_pack.groups.Count()) {
        SetActive(false);
        Instantiate<PasterGroupReward>("Prefabs/PasterGroupReward", Global().UIRoot)
            ->InitUi(m_pack.groups[m_shownGroups++], Bind(&PasterReward::GroupCallBack));
        return;
    }
    Destroy();
    // Set before the event, whose handler in `PasterPanel` takes it.
    if (m_pack.isAlbumPaid) PasterManager::Instance().isGrandPrizeToShow = true;
    Trigger(Event::AddPasterNew);
    // Comes last, as it may open the next pack of `ShowCardPacks`, and the album page should have
    // heard of this one by then.
    if (m_action) m_action(false);
}

}  // namespace vireo
