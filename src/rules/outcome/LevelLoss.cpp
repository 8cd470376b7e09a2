/*
 * Carries a level from its last move either back into play or to a booked loss. `ShowFuhuo` starts
 * a timer that opens the offer, and the offer's three callbacks split the path: two revive the
 * board through `ResumePlay`, the third ends in `OnShowLose`. That one may detour through the
 * second chance, whose own callbacks lead back to `OnFuhuo` or `OnShowLose`. `m_isShow` keeps the
 * sequence from starting twice until a revive lowers it, and `m_isLost` makes the loss final.
 */
#include "board/MapManager.h"
#include "board/MoveAids.h"
#include "board/refill/TargetWeightConfig.h"
#include "core/Core.h"
#include "core/difficulty/LevelRecordManager.h"
#include "engine/audio/Audio.h"
#include "map/level/FuhuoLayer.h"
#include "map/level/LevelBooking.h"
#include "map/level/LoseLayer.h"
#include "offers/level/SecondChanceCtrl.h"
#include "rules/AlgorithmBring.h"
#include "rules/AlgorithmValidate.h"

// Out of moves: a banner, the revive offer, perhaps a second chance, and the lose screen.

namespace vireo {
namespace {

using enum SpecialType;

constexpr float kBannerSeconds = 1.6f;
constexpr int kMovesPerReviveSize = 5;
constexpr int kVideoReviveMoves = 3;
/// A paid revive grows with every failed attempt beyond these, up to `kLargestRevive` sizes more.
constexpr int kFailuresBeforeHelp = 3;
// With 8 or more failures the size is 5, which gives 5 * (5 + 1) = 30 moves.
constexpr int kLargestRevive = 5;
/// The second chance is for a player with less than this share of the goals left.
constexpr float kSecondChanceShare = 0.55f;

/// What a paid revive brings, by the number of those before it.
constexpr Array<Array<SpecialType, 2>, 5> kReviveBoosters{{
    {No_Clear, No_Clear},
    {Row_Clear, No_Clear},
    {Row_Clear, Area_Clear},
    {Color_Clear, Area_Clear},
    {Color_Clear, Color_Clear},
}};

}  // namespace

void AlgorithmValidate::ShowFuhuo() {
    if (std::exchange(gameControl->m_isShow, true)) return;
    Log::Info("You Lose!");
    AudioManger::PlaySound("ui_fuhuo");
    if (const auto music = AudioManger::GetMusicSource()) music->Pause();
    // The handle is kept so that `OnShowLose` can cancel an offer that has not opened yet.
    m_reviveOffer = gameControl->After(kBannerSeconds, [this] { ShowReviveOffer(); });
    Instantiate("UI/layer/OutOfMove", Global().UIRoot);
}

void AlgorithmValidate::ShowReviveOffer() {
    const auto offer = Instantiate<FuhuoLayer>("UI/layer/FuhuoLayer", Global().UIRoot);
    offer->Init([this] { OnFuhuo(); }, [this] { OnFuhuoVideo(); }, [this] { OnShowLose(); });
    offer->SetFuhuoNum(gameControl->m_funhuoNum, gameControl->m_videoNum);
}

// Common to both kinds of revive. `moves` replaces the count instead of adding to it, and lowering
// `m_isShow` lets `ShowFuhuo` run again when these moves are used up.
void AlgorithmValidate::ResumePlay(int moves) {
    GameControl& board = *gameControl;
    board.m_isShow = false;
    board.m_beganFuhuo = true;
    board.m_moveNum = moves;
    if (const auto music = AudioManger::GetMusicSource(); music && AudioManger::Instance().isMusic) music->Play();
    LevelRecordManager::GameFuhuo(board.m_difficulty);
    board.RequestSettleCheck();
}

// Serves the paid revive and an accepted second chance alike, so either one moves `m_funhuoNum` on
// to the next row of boosters.
void AlgorithmValidate::OnFuhuo() {
    GameControl& board = *gameControl;
    const int failures = SaveManager::GetGameProgress().levelFailCount;
    // Five failures give size 2 and so 15 moves; three or fewer give size 0 and the plain 5.
    const int size = std::clamp(failures - kFailuresBeforeHelp, 0, kLargestRevive);
    if (size > 0) Log::Info("失败超过4次 == {}次", failures);
    ResumePlay(kMovesPerReviveSize * (size + 1));

    AudioManger::PlaySound("ui_step");
    const auto badge = Instantiate<AddStepCtrl>("game_prefabs/Add5Step", Global().UIRoot);
    badge->SetStep(size);
    badge->FlyTo(board.m_moveText, 1, 0.8f, board.Bind(&GameControl::SetMove));

    AlgorithmBring& bring = AlgorithmBring::Instance();
    AlgorithmBring::Candidates candidates = bring.InitBoxList();
    // Indexed by the count before this revive: the first brings nothing, the second a `Row_Clear`.
    for (const SpecialType type : kReviveBoosters[board.m_funhuoNum]) {
        if (type != No_Clear) bring.BringIn(type, candidates);
    }
    // Stops at 4, the last row, which every later revive then repeats.
    board.m_funhuoNum = std::min(board.m_funhuoNum + 1, kReviveBoosters.Count() - 1);
}

// Counted in `m_videoNum` alone, so a video revive neither brings boosters nor advances the paid
// ones.
void AlgorithmValidate::OnFuhuoVideo() {
    ++gameControl->m_videoNum;
    ResumePlay(kVideoReviveMoves);
    Instantiate<AddStepCtrl>("game_prefabs/Add3Step", Global().UIRoot)
        ->FlyTo(gameControl->m_moveText, 1.5f, 1.2f, gameControl->Bind(&GameControl::SetMove));
}

void AlgorithmValidate::OnShowLose() {
    if (gameControl->m_isWin || gameControl->m_isLost) return;
    // The player may have quit under the banner.
    m_reviveOffer.Cancel();
    // Declining the second chance leads back here with `SecondChange` set, so the next pass goes
    // to the lose screen.
    DeservesSecondChance() ? ShowSecondChance() : ShowLoseLayer();
}

bool AlgorithmValidate::DeservesSecondChance() const {
    const GameControl& board = *gameControl;
    float left = 0;
    for (int i = 0; i < board.m_targetNum; ++i) {
        left += TargetWeightConfig::GetWeightByTarget(board.m_collectTargets[i].type) * board.m_targetCounts[i];
    }
    // A player who gives up with moves in hand gets no offer. With a weight of 1, 15 pieces left
    // of a total of 30 make 0.5 and qualify; 18 make 0.6 and do not.
    return board.m_moveNum == 0 && !SecondChange && left / board.totalTargetNum < kSecondChanceShare;
}

void AlgorithmValidate::ShowSecondChance() {
    // Set when the offer is shown, not when it is answered, so that declining cannot bring it up
    // again.
    SecondChange = true;
    gameControl->m_isShow = true;
    const auto offer = Instantiate<SecondChanceCtrl>("UI/NewView/SecondChange", Global().UIRoot);
    offer->Init([this] { OnFuhuo(); }, [this] { OnShowLose(); });
    for (int i = 0; i < gameControl->m_targetNum; ++i) offer->AddDoneList(gameControl->m_targetCounts[i] <= 0);
}

void AlgorithmValidate::ShowLoseLayer() {
    GameControl& board = *gameControl;
    // Raised first, because `OnShowLose` tests it and a second call must not book the loss again.
    board.m_isLost = true;
    MapManager::EndAttempt();
    // In the frame that decides it, with the give-up's reset of the streak: the screen only shows it.
    BookLostLevel();
    AudioManger::PlaySound("lose");
    LevelRecordManager::GameLose(board.m_difficulty, board.texiaoCount, board.remainMove, board.maxMoveNum);
    const auto screen = Instantiate<LoseLayer>("UI/layer/LoseLayer", Global().UIRoot);
    for (int i = 0; i < board.m_targetNum; ++i) screen->AddDoneList(board.curLevel, board.m_targetCounts[i] <= 0);
}

}  // namespace vireo
