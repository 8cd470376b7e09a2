/*
 * Runs a level's opening and turns plain pieces into specials. InitTool may first offer extra
 * moves; either answer ends in ContinueGame, which leaves the board to a lesson or starts
 * InitBringTool. That routine places the chosen boosters, the free one and the streak gift in turn
 * from one shared candidate list. Each pick leaves the list, so two boosters never aim at the same
 * piece. The change itself comes after an animation, so Place checks the piece again on landing.
 */
#include "rules/AlgorithmBring.h"

#include "board/MoveAids.h"
#include "core/Core.h"
#include "engine/anim/Skeleton.h"
#include "platform/config/RemoteConfigData.h"
#include "rules/AlgorithmCollect.h"
#include "rules/AlgorithmGuide.h"
#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {
namespace {

using enum SpecialType;

constexpr int kVideoMoves = 3;
constexpr float kBringInSeconds = 0.35f;
constexpr float kGiftFlightSeconds = 0.7f;
constexpr int kLongestStreak = 3;

struct PreLevelBooster {
    RewardType stock;
    SpecialType piece;
};
/// In the order of `Global().bringBoosts` and of the roulette's pictures.
constexpr Array<PreLevelBooster, 3> kPreLevelBoosters{{
    {RewardType::Rocket, Row_Clear},
    {RewardType::TNT, Area_Clear},
    {RewardType::Lightball, Color_Clear},
}};

/// By the streak's length, from 1. A gift has one box more than that.
constexpr Array<Array<SpecialType, kLongestStreak + 1>, kLongestStreak> kStreakGifts{{
    {Row_Clear, Fly_Clear},
    {Row_Clear, Fly_Clear, Area_Clear},
    {Color_Clear, Row_Clear, Fly_Clear, Area_Clear},
}};

/// What the gift goes by; none while it is switched off.
int WinStreak() {
    if (Global().noStreakGift) return 0;
    // The clamp keeps the streak a valid row of `kStreakGifts`: 7 wins count as 3, and 0 means no
    // gift.
    return std::clamp(SaveManager::GetSingleData().winCount, 0, kLongestStreak);
}

/// The template and clip with which a booster drops onto the board.
std::pair<std::string_view, const char*> EntranceOf(SpecialType type) {
    if (type == Color_Clear) return {AlgorithmSpecial::LightBallTemplate(), "BringIn"};
    if (type == Area_Clear) return {"effect/BoomHeti", "bringIn"};
    return {"effect/hengshuHeti", "boosterBringIn"};
}

bool OffersVideoMoves() {
    const RemoteConfigData& remote = RemoteConfigData::Instance();
    return remote.IsOpenRewardAds() && SaveManager::GetWalletData().curLevel >= remote.ad_video_open_add3_lv;
}

}  // namespace

void AlgorithmBring::Init(GameControl& control) {
    AlgorithmBase::Init(control);
    bringCount = 0;
}

void AlgorithmBring::InitTool() {
    bringCount = 0;
    AlgorithmGuide::Instance().ReSet();
    // With the offer on screen nothing else starts here; its callbacks call ContinueGame.
    if (!Global().freeBoosts && OffersVideoMoves()) return ShowAddMoveAds();
    ContinueGame();
}

void AlgorithmBring::ShowAddMoveAds() {
    Instantiate<AddStepAds>("game_prefabs/AddStepAds", Global().UIRoot)
        ->SetDoneAction([this] { Add3MovesAction(); }, [this] { ContinueGame(); });
}

void AlgorithmBring::Add3MovesAction() {
    // The moves are added at once, but SetMove and the rest of the opening wait for the flight to
    // land.
    gameControl->m_moveNum += kVideoMoves;
    gameControl->m_isShow = false;
    AudioManger::PlaySound("ui_step");
    Instantiate<AddStepCtrl>("game_prefabs/Add3Step", Global().UIRoot)
        ->FlyTo(gameControl->m_moveText, 1.5f, 1.2f, [this] {
            gameControl->SetMove();
            ContinueGame();
        });
}

void AlgorithmBring::ContinueGame() {
    // When a lesson is shown, input opens straight away and no booster is placed or used up.
    if (!AlgorithmGuide::Instance().ShowGuide()) {
        gameControl->StartRoutine(InitBringTool());
        return;
    }
    gameControl->m_touchEnble = true;
    gameControl->ShowMasks(false);
}

bool AlgorithmBring::EnoughtCount() {
    const int streak = WinStreak();
    bringCount = static_cast<int>(std::ranges::count(Global().bringBoosts, true)) + Global().freeBoosts;
    if (streak > 0) bringCount += streak + 1;
    // Two chosen boosters, a free one and a streak of 2 make 2 + 1 + 3 = 6, so at least 7
    // candidates are needed. `bringCount` keeps the sum for the caller.
    return bringCount < InitBoxList().Count();
}

Routine AlgorithmBring::InitBringTool() {
    gameControl->m_touchEnble = false;
    const bool hasRoom = EnoughtCount();
    Log::Info("count {} bringCount {}", WinStreak(), bringCount);
    // Without room the count stays above 0, and the booster flags stay set because nothing below
    // consumes them.
    if (hasRoom) bringCount = 0;
    co_await Wait(0.2f);

    if (hasRoom) {
        // The list is gathered after the wait, so it reflects the board as it is now.
        Candidates list = InitBoxList();
        co_await BringChosenBoosters(list);
        // The flag is cleared before the roulette runs, so a later call cannot give the same
        // booster again.
        if (std::exchange(Global().freeBoosts, false)) co_await BringFreeBooster(list);
        if (WinStreak() > 0 && Global().curLevel >= GameConfig::OpenWinLevel)
            co_await BringStreakGift(list, WinStreak());
        co_await Wait(0.2f);
    }
    // Both outcomes come here; without this, a board that lacks room would stay locked.
    gameControl->m_touchEnble = true;
    gameControl->m_gaming = false;
    gameControl->RequestSettleCheck();
}

Routine AlgorithmBring::BringChosenBoosters(Candidates& list) {
    for (int i = 0; i < kPreLevelBoosters.Count(); ++i) {
        if (!Global().bringBoosts[i]) continue;
        if (i > 0) co_await Wait(0.15f);
        Global().bringBoosts[i] = false;
        // When `boostsPaid` is set, nothing is taken from the stock. The flag covers the whole
        // set, so it is cleared only after the loop.
        if (!Global().boostsPaid) {
            SaveManager::UseTool(kPreLevelBoosters[i].stock, 1);
        }
        BringIn(kPreLevelBoosters[i].piece, list);
    }
    Global().boostsPaid = false;
}

Routine AlgorithmBring::BringFreeBooster(Candidates& list) {
    co_await Wait(0.3f);
    const int steps = Random::Range(6, 9);
    AudioManger::PlaySound("coin_counter");
    const Ref<Object> roulette = Instantiate("game_prefabs/adsBg", Global().UIRoot);
    roulette->GetComponentInChildren<ToolIcon>()->StartRollIndex(steps);
    // The wait grows with the number of steps, so the roulette is not destroyed in mid-roll.
    co_await Wait(0.4f + ToolIcon::kSecondsPerStep * steps);
    roulette->Destroy();
    // Step 1 stands for the first booster: 7 steps give (7 - 1) % 3 = 0, the rocket, and 8 give
    // the TNT.
    BringIn(kPreLevelBoosters[(steps - 1) % kPreLevelBoosters.Count()].piece, list);
}

Routine AlgorithmBring::BringStreakGift(Candidates& list, int streak) {
    const int boxes = streak + 1;
    co_await Wait(0.3f);
    AudioManger::PlaySound("fly2");
    // Its children are the carrier, the boxes and a decoration.
    const Ref<Object> panel = Instantiate(fmt::format("UI/tovriagift/win_lv_{}", streak), Global().UIRoot);
    panel->SetAsFirstSibling();
    co_await Wait(0.67f);
    // For a streak of 2 there are 3 boxes: child 0 is the carrier, 1 to 3 are the boxes and 4 is
    // the decoration. All but the carrier pop up.
    for (int i = 1; i <= boxes + 1; ++i) Utils::PopScaleSoon(panel->Child(i), 0, 1);
    co_await Wait(0.3f);
    // GetBoxByList takes each target out of the list, and gives an empty one when the list runs
    // out.
    for (int i = 0; i < boxes; ++i)
        ThrowGift(panel->Child(i + 1), GetBoxByList(list), kStreakGifts[streak - 1][i], i * 0.1f);
    co_await Wait(0.4f);
    panel->Child(boxes + 1)->SetActive(false);
    co_await Wait(0.4f);
    AudioManger::PlaySound("fly1");
    co_await Wait(0.6f);
    // The boxes are children of the panel, so it must outlast their flights. The last of 4 boxes
    // lands after 0.3 + 0.7 = 1.0 s, and the waits above add up to 1.4 s.
    panel->Destroy();
}

void AlgorithmBring::ThrowGift(const Ref<Object>& box, const Ref<Element>& piece, SpecialType type, float delay) {
    // With no piece left to change, the box just disappears.
    if (!piece) return box->SetActive(false);
    Instantiate("UI/tovriagift/Trail_tools", box);
    const Vec2 target = piece->WorldPosition();
    Tween flight(box);
    // The lower the target, the higher the arc: a target at y = -2 gives 2 + 1 = 3, one at y = 2
    // gives 1.
    flight.Wait(delay).JumpWorld(target, 2 - 0.5f * target.y, kGiftFlightSeconds).Eased(Ease::InSine);
    flight.Call([this, box, piece, type] {
        box->SetActive(false);
        Place(piece, type);
    });
}

AlgorithmBring::Candidates AlgorithmBring::InitBoxList() const {
    Candidates list;
    for (const auto [r, c] : Cells()) {
        const Ref<Element>& piece = Element_Arr[r][c];
        if (piece && piece->IsPlain() && !IsCovered(r, c)) list.push_back(piece);
    }
    return list;
}

Ref<Element> AlgorithmBring::GetBoxByList(Candidates& list) {
    // A guided swap may be clearing some of them by now.
    std::erase_if(list, [](const Ref<Element>& piece) { return !piece || piece->m_matching; });
    if (list.empty()) return {};
    const Ref<Element> piece = Random::Pick(list);
    list.Remove(piece);
    return piece;
}

void AlgorithmBring::BringIn(SpecialType type, Candidates& list) {
    const Ref<Element> piece = GetBoxByList(list);
    if (!piece) return;
    const auto [path, clip] = EntranceOf(type);
    const Ref<Object> entrance = ShowAt(path, GetPoint(piece->m_row, piece->m_col));
    entrance->GetComponentInChildren<Skeleton>(true)->Play(clip);
    entrance->DestroyAfter(kBringInSeconds + 0.3f);
    // The piece stays plain until the entrance has played for 0.35 s; the effect lingers 0.3 s
    // more to cover the change.
    Later(kBringInSeconds, [this, piece, type] { Place(piece, type); });
}

void AlgorithmBring::Place(const Ref<Element>& chosen, SpecialType type) {
    const auto isFree = [](const Ref<Element>& piece) {
        return piece && piece->IsPlain() && !piece->m_matching && !piece->m_stoping;
    };
    Ref<Element> piece = chosen;
    if (!isFree(piece)) {
        // A cascade has taken it; the booster has been paid for, so it goes to another.
        Candidates others = InitBoxList();
        // GetBoxByList drops only missing and matching pieces, so those with `m_stoping` set have
        // to be removed here.
        std::erase_if(others, std::not_fn(isFree));
        piece = GetBoxByList(others);
    }
    if (!piece) return;
    // Collecting must come before converting, since CollectPiece counts only plain pieces and the
    // colour would otherwise be lost to its goal.
    AlgorithmCollect::Instance().CollectPiece(*piece);
    AlgorithmSpecial::Instance().Convert(*piece, type);
}

}  // namespace vireo
