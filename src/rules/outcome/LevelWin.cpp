#include "board/MapManager.h"
#include "core/Core.h"
#include "core/difficulty/LevelRecordManager.h"
#include "core/lives/LifeManager.h"
#include "core/reward/Unshown.h"
#include "engine/audio/Audio.h"
#include "obstacles/AlgorithmAction.h"
#include "platform/ads/SdkTool.h"
#include "platform/analytics/OrvaneSdk.h"
#include "platform/config/RemoteConfigData.h"
#include "rules/AlgorithmValidate.h"
#include "rules/outcome/LevelEvents.h"
#include "rules/specials/AlgorithmSpecial.h"

// From the win test to the win screen: the win is booked, a show of 2.3 s follows, the moves that are left become
// special pieces, and those fire in waves. A touch skips to the end from the show on.
//
// All that the level has earned is booked in the frame its win is saved. What the bonus phase adds is kept in the
// owed record at the end of every frame, as much as a skip would pay just then, and paid in the frame the phase ends,
// by the touch or of itself; after a kill or a quit the map pays it at its next entry. So a kill pays what a skip in
// its frame would: the coins that a fired special brings count as it fires, not as they land on the counter.

namespace vireo {
namespace {

/// By `LevelDifficulty`.
constexpr Array<int, 3> kMultiples{1, 3, 5};
constexpr Array<SpecialType, 4> kBonusSpecials{SpecialType::Row_Clear, SpecialType::Col_Clear, SpecialType::Area_Clear,
                                               SpecialType::Fly_Clear};
constexpr float kShowSeconds = 2.3f;
constexpr float kConversionSeconds = 0.5f;
/// Keeps the goal bar above the dimmed skip area.
constexpr int kGoalBarOrder = 20;

int WinCoins(int difficulty) {
    const RemoteConfigData& remote = RemoteConfigData::Instance();
    return Array<int, 3>{remote.win_coin_nomal, remote.win_coin_hard, remote.win_coin_super}[difficulty];
}

}  // namespace

bool AlgorithmValidate::CheckWin() const {
    const GameControl& board = *gameControl;
    for (int i = 0; i < board.m_targetNum; ++i) {
        if (board.m_collectTargets[i].type == Code(Goal::Coin)) return board.m_moveNum <= 0;
        if (board.m_targetCounts[i] > 0) return false;
    }
    return true;
}

void AlgorithmValidate::ImmediateWin() {
    gameControl->m_isWin = true;
    CheckGame();
}

void AlgorithmValidate::CheckGame() {
    Log::Info("CheckGame {}", gameControl->m_moveNum);
    if (gameControl->m_moveNum >= 0) {
        if (!gameControl->m_isComplete) BookWin();
    } else if (HasSpecial()) {
        gameControl->StartRoutine(DoHarvest());
    } else {
        gameControl->After(0.6f, [this] { OnSkipPanelClick(); });
    }
}

void AlgorithmValidate::BookWin() {
    GameControl& board = *gameControl;
    const int difficulty = MapManager::GetDifficulty();
    board.m_multiple = kMultiples[difficulty];
    board.m_coinNum = board.IsCoinLevel() ? board.m_targetCounts[0] : board.m_coinNum + WinCoins(difficulty);
    Global().fuhuo_step = board.m_fuhuoStep;
    board.remainMove = Global().left_step = board.m_fuhuoStep > 0 ? -board.m_fuhuoStep : board.m_moveNum;
    GameProgress& progress = SaveManager::GetGameProgress();
    // Before the win clears the failures.
    if (board.remainMove < 0 || progress.levelFailCount > 0) board.remainMove = 0;
    OrvaneSdk::SetLevelEndEvent("level_win", 0);

    LifeManager::AddLife(1);
    WalletData& wallet = SaveManager::GetWalletData();
    ++(wallet.curLevel > GameConfig::MaxLevel ? wallet.championLv : wallet.curLevel);
    progress.get_item_count = board.m_multiple;
    SaveManager::GetSingleData().createSpecialRate = 0;
    BookWonLevel(board.m_coinNum, WithMultiple(board.m_bookScore));
    m_booked = {board.m_coinNum, board.m_bookScore, Global().taskNum, board.texiaoCount};
    KeepBonusEarnings(BonusSoFar(std::max(board.m_moveNum, 0)));
    PayLevelShares();
    // After the saves of the win, so that a kill between them cannot count a level that is to be played again.
    BookPlayRecord();
    m_keepingBonus = board.StartRoutine(KeepBonusEachFrame());
    MapManager::EndAttempt();

    board.m_isComplete = true;
    Global().playNext = true;
    Trigger(Event::HidePanel);
    board.After(0.5f, [this] { LevelComplete(); });
}

/// What the bonus phase adds to it completes the same entry when the phase ends.
void AlgorithmValidate::BookPlayRecord() const {
    const GameControl& board = *gameControl;
    if (board.IsCoinLevel()) return LevelRecordManager::UpdateDdaPrecent(Global().curLevel);
    LevelRecordManager::GameWin(board.m_difficulty, board.texiaoCount, board.remainMove, board.maxMoveNum);
}

void AlgorithmValidate::LevelComplete() {
    GameControl& board = *gameControl;
    if (const auto music = AudioManger::GetMusicSource()) music->Pause();
    AudioManger::PlaySound("levelcomplete");
    Log::Info("LevelComplete!");
    board.StartRoutine(DoFireWork());
    m_logoSpine = Instantiate("game_prefabs/logoSpine", Global().UIRoot);
    m_logoSpine->SetScale(Screen::NarrowFactor());

    board.TouchPanel->SetActive(true);
    // At the touch: the frame the player chose, which a kill in it would pay alike.
    board.TouchPanel->OnPress(gameControl, [this] { OnSkipPanelClick(); });
    Tween(board.TouchPanel->GetComponent<Image>()).Fade(0.7f, 0.25f);
    board.m_skipObj->SetActive(true);
    board.m_topBg->SetSortingOrder(kGoalBarOrder);
    board.After(kShowSeconds, [this] { EndShow(); });
}

Routine AlgorithmValidate::DoFireWork() {
    co_await Wait(0.1f);
    for (int pass = 0; pass < 4 && !gameControl->m_isSkip; ++pass) {
        const Vec2 position{Decor::Range(-300, 300), Decor::Range(-300, 300)};
        ShowAt("game_prefabs/FireWork", position)->DestroyAfter(2);
        co_await Wait(0.3f);
    }
}

void AlgorithmValidate::EndShow() {
    GameControl& board = *gameControl;
    Log::Info("是否跳过： {}", board.m_isSkip ? "True" : "False");
    if (board.m_isSkip || board.IsCoinLevel()) {
        OnSkipPanelClick();
    } else {
        m_logoSpine->SetActive(false);
        Tween(board.TouchPanel->GetComponent<Image>()).Fade(0, 0.1f);
        ChangeCoinTarget();
        board.StartRoutine(HarvestTimeTor());
    }
    board.m_topBg->ClearSortingOrder();
    if (RemoteConfigData::Instance().IsInsertAdDue()) SdkTool::ShowInsertAd();
}

/// The goal bar becomes a coin counter.
void AlgorithmValidate::ChangeCoinTarget() {
    GameControl& board = *gameControl;
    for (const Ref<Image>& box : board.m_targetBox) box->SetActive(false);
    const Ref<Image>& box = board.m_targetBox[0];
    box->SetSprite(fmt::format("target/{}", Code(Goal::Coin)));
    box->Find("Gou")->SetActive(false);
    board.m_targeText[0]->SetActive(true);
    board.m_coinsShown = board.m_coinNum;
    board.m_targeText[0]->SetText(board.m_coinsShown);
    Utils::PopScale(box, 0, 1);
}

Routine AlgorithmValidate::HarvestTimeTor() {
    co_await Wait(0.2f);
    List<Ref<Element>> candidates;
    for (const CellPos cell : Cells()) {
        if (Element_Arr[cell] && Element_Arr[cell]->IsPlain()) candidates.push_back(Element_Arr[cell]);
    }
    Random::Shuffle(candidates);
    candidates.resize(std::clamp(gameControl->m_moveNum, 0, candidates.Count()));
    for (const Ref<Element>& piece : candidates) {
        co_await Wait(0.1f);
        if (gameControl->m_isSkip) co_return;
        LaunchConversion(piece);
    }
    co_await Wait(1);
    if (gameControl->m_isSkip) co_return;
    --gameControl->m_moveNum;
    co_await DoHarvest();
}

/// One move flies from the counter to the piece, and makes it special.
void AlgorithmValidate::LaunchConversion(const Ref<Element>& piece) {
    const CellPos cell = piece ? piece->Cell() : CellPos{};
    const SpecialType type = Random::Pick(kBonusSpecials);
    AudioManger::PlaySound("colorbomb_ray3");
    const Ref<Object> trail = Instantiate("effect/Trail_3", m_actionRoot);
    trail->SetWorldPosition(gameControl->m_moveText->WorldPosition());
    trail->SetScale(0.6f);
    Tween(trail).Move(GetPoint(cell.x, cell.y), kConversionSeconds).ThenDestroy();

    Later(kConversionSeconds, [this, piece, cell, type] {
        // After a skip the move is paid for at the win screen.
        if (gameControl->m_isSkip) return;
        if (piece && !piece->IsClearing()) AlgorithmSpecial::Instance().Convert(*piece, type);
        --gameControl->m_moveNum;
        gameControl->SetMove();
        LevelEvents::MovesLeftOver(1);
        LevelEvents::CountTask(LevelEvents::DailyTask::Propellers, 1);
        if (LevelEvents::IsDuelRunning()) {
            AlgorithmAction::Instance().LightAction(cell.x, cell.y, LevelEvents::kDuelHitsPerMove);
        }
    });
}

Routine AlgorithmValidate::DoHarvest() {
    m_harvesting = true;
    for (int c = Col_InMap - 1; c >= 0; --c) {
        for (int r = 0; r < Row_InMap && !gameControl->m_isSkip; ++r) {
            if (!Element_Arr[r][c] || !Element_Arr[r][c]->IsSpecial()) continue;
            Element_Arr[r][c]->Clear(0.2f);
            co_await Wait(0.2f);
        }
    }
    m_harvesting = false;
    gameControl->RequestSettleCheck();
}

bool AlgorithmValidate::HasSpecial() const {
    for (const CellPos cell : Cells()) {
        if (Element_Arr[cell] && Element_Arr[cell]->IsSpecial()) return !gameControl->m_isSkip;
    }
    return false;
}

void AlgorithmValidate::OnSkipPanelClick() {
    GameControl& board = *gameControl;
    Log::Info("OnSkipPanelClick");
    if (std::exchange(board.m_isShow, true)) return;
    board.m_isSkip = true;
    PayBonusPhase();
    if (m_logoSpine) m_logoSpine->SetActive(false);
    board.m_skipObj->SetActive(false);
    board.TouchPanel->SetActive(false);
    board.m_topBg->ClearSortingOrder();
    m_actionRoot->SetActive(false);
    Trigger(Event::HideGameSceneArea);
    board.After(0.3f, [this] { ShowWinLayer(); });
}

int AlgorithmValidate::WithMultiple(int bookPoints) const {
    return bookPoints * gameControl->m_multiple * (Global().doubleReward ? 2 : 1);
}

BonusEarnings AlgorithmValidate::BonusSoFar(int unconverted) const {
    const GameControl& board = *gameControl;
    BonusEarnings earned = LevelEvents::WorthOfMoves(unconverted);
    earned.coins = board.m_coinNum - m_booked.coins + unconverted;
    earned.bookPoints = WithMultiple(board.m_bookScore - m_booked.bookPoints + earned.bookPoints);
    earned.taskCount += Global().taskNum - m_booked.taskCount;
    LevelEvents::AddCountedSinceWin(earned);
    return earned;
}

Routine AlgorithmValidate::KeepBonusEachFrame() {
    while (true) {
        co_await EndOfFrame();
        KeepBonusEarnings(BonusSoFar(std::max(gameControl->m_moveNum, 0)));
        co_await NextFrame();
    }
}

/// In the frame of the skip: what the hidden board does after it earns nothing.
void AlgorithmValidate::PayBonusPhase() {
    GameControl& board = *gameControl;
    const int unconverted = std::max(board.m_moveNum, 0);
    board.m_coinNum += unconverted;
    LevelEvents::MovesLeftOver(unconverted);

    // Every move has been paid for now.
    m_keepingBonus.Cancel();
    KeepBonusEarnings(BonusSoFar(0));
    LevelEvents::ForgetCountedSinceWin();
    PayBonusEarnings();
    if (board.m_coinNum > 0) OrvaneSdk::SetCurrencyEvent("Get", "level_win", board.m_coinNum);
    Unshown::Hold(HeldKind::Coins, board.m_coinNum);
    // Booked with the win and the bonus phase; the map's bar and task button show them as their fly-ins land.
    if (Global().isOpenBooks) Unshown::Hold(HeldKind::BookPoints, WithMultiple(board.m_bookScore));
    Unshown::Hold(HeldKind::TaskCount, std::exchange(Global().taskNum, 0));
    Global().bookScore = 0;
    Global().playNext = true;
    board.m_isPaid = true;
    if (!board.IsCoinLevel()) {
        LevelRecordManager::AddWinSpecials(board.m_difficulty, board.texiaoCount - m_booked.specials);
    }
}

void AlgorithmValidate::ShowWinLayer() {
    AudioManger::PlaySound("success");
    Instantiate("UI/layer/WinLayer", Global().UIRoot);
}

}  // namespace vireo
