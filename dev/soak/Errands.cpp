// What the player does on purpose. An errand that cannot be finished is a finding.

#include "bot/Bot.h"
#include "core/base/Global.h"
#include "core/lives/LifeManager.h"
#include "drive/BoardPlay.h"
#include "drive/Dismiss.h"
#include "drive/Targets.h"
#include "minigames/merge/MergeManager.h"
#include "offers/PackManager.h"
#include "rules/AlgorithmGuide.h"
#include "soak/Invariants.h"
#include "soak/Player.h"

namespace vireo::soak {
namespace {

constexpr int kLookFrames = 24;
// With 24 frames to a look, a way back to the map gets at least 14,400 frames before it counts as
// a failure.
constexpr int kMostLooks = 600;
/// Fly-ins and the popup queue leave gaps between one popup and the next.
constexpr int kQuietLooks = 2;
constexpr int kPoliteTries = 4;
constexpr int kTriesToStart = 6;
/// Pieces go on bouncing, or showing a hint, on a board that has settled.
constexpr int kBounceFrames = 600;
constexpr int kLongestBonusWatch = 600;
constexpr const char* kMainPage = "Canvas/pager/pages/mainPage";
constexpr const char* kBottomBar = "Canvas/bottomPanel";

Ref<Object> StartButton() {
    return Scene::Find(fmt::format("{}/UI/start/startBtn", kMainPage));
}

// The start button must be there and open to a tap, with no popup in front and the map at rest.
bool IsOnMap() {
    const Ref<Object> start = StartButton();
    return start && TapPoint(start) && !FrontPopup() && IsMapIdle();
}

bool IsBeingPlayed() {
    const Ref<GameControl> board = GameControl::Current();
    return board && board->m_touchEnble && !board->IsEnding();
}

// Tells whether a move could be made now. An open gear menu is recognised by what lies under the
// canvas origin. While a guide runs, neither the menu nor the booster panel counts.
bool IsBoardInFront() {
    if (!IsBeingPlayed() || FrontPopup()) return false;
    const Ref<Object> gear = Scene::Find("Canvas/toolPanel/gear");
    const Ref<Object> cover = Input::HitTest(Screen::FromCanvas({}));
    const bool isGearOpen = cover && cover->IsWithin(gear);
    return AlgorithmGuide::Instance().GuideSwitch || (!isGearOpen && !Scene::Find("Canvas/boosterPanel")->IsActive());
}

}  // namespace

void Player::ReturnToMap() {
    Open();
    Note("return to the map");
    Ref<Object> last;
    // The map must be seen at two looks running; one look elsewhere sets the count back to 0.
    // After the first sight of it nothing is tapped, so that a popup still on its way can show
    // itself.
    for (int look = 0, quiet = 0, tries = 0; (quiet = IsOnMap() ? quiet + 1 : 0) < kQuietLooks; ++look) {
        const Ref<Object> popup = FrontPopup();
        if (look == kMostLooks) throw Error("{} cannot be left", popup ? popup->Name() : Scene::Name());
        // Counts the looks at the same popup, from 0 at the first; another popup starts afresh.
        tries = popup == last ? tries + 1 : 0;
        last = popup;
        if (quiet == 0) StepTowardsMap(tries);
        Pass(kLookFrames);
    }
    m_levelReached = Global().curLevel;
    ++m_figures.counts["returns to the map"];
}

/// The polite way out first; where that leads nowhere, anything.
void Player::StepTowardsMap(int tries) {
    // The order matters: a board in play is left by its own menu, and the quit dialog is confirmed
    // before the general rule for popups could close it again.
    if (IsBoardInFront()) return LeaveBoard();
    const Ref<Object> popup = FrontPopup();
    if (!popup && TapIfThere(Scene::Find(fmt::format("{}/mainBtn", kBottomBar)))) return;
    if (popup && popup->Name().starts_with("QuitLayer") && TapIfThere("QuitLayer/bg/quitBtn")) return;
    // After four polite tries, 0 to 3, an empty field may be what holds the popup open, so the
    // fifth fills it in.
    if (const Ref<InputField> field = popup ? EmptyFieldOf(popup) : Ref<InputField>(); field && tries == kPoliteTries) {
        return FillIn(field);
    }
    if (popup && (tries < kPoliteTries || Chance(0.3f))) return Tap(WayOutOf(popup));
    // Of these steps 20 percent drag, 16 percent tap any point and 64 percent tap one worth
    // tapping.
    Chance(0.2f) ? DragAtRandom() : Tap(Chance(0.2f) ? AnyPoint() : PointWorthTapping());
}

void Player::FillIn(const Ref<InputField>& field) {
    // The tap comes first, to give the field the focus before the text is posted.
    if (!TapIfThere(Ref<Object>(field))) return;
    Note(fmt::format("type {}", kTypedName));
    Input::Post({.kind = InputEvent::Text, .text = kTypedName});
    Pass(1);
}

void Player::LeaveBoard() {
    // With a guide running, on level 1 and in a quarter of the other cases, the level is played
    // out instead of left.
    if (AlgorithmGuide::Instance().GuideSwitch || Global().curLevel == 1 || Chance(0.25f)) return FinishLevel();
    Note("wait for the board to rest");
    // Also ends when something covers the board, which would otherwise hold up the wait.
    m_driver.Until("the board to rest", [] { return !IsBoardInFront() || IsBoardSettled(); });
    // A fault may be a passing one, so it is an error only if the board still shows one after 600
    // frames.
    for (int frames = 0; IsBoardInFront() && !FindBoardFault().empty(); ++frames) {
        if (frames == kBounceFrames) throw Error("{}:\n{}", FindBoardFault(), DrawBoard());
        Pass(1);
    }
    if (!TapIfThere("settingBtn")) return;
    Pass(2 * kLookFrames);
    // Only asks to quit; the dialog that follows is left to the next step of ReturnToMap.
    TapIfThere("quitBtn");
}

void Player::FinishLevel() {
    Note(fmt::format("the bot plays level {}", Global().curLevel));
    const bot::Outcome outcome = bot::PlayLevel(m_driver);
    ++m_figures.counts[outcome.won ? "levels won by the bot" : "levels lost by the bot"];
    Check();
    // A wait of random length lets the next action fall at different moments of the level's end.
    // The way back to the map is the caller's part.
    Pass(m_dice.Range(0, kLongestBonusWatch));
}

// Gives false when no lives are left, which is no finding, and throws when six tries bring up no
// board. A board that is already there counts as started.
bool Player::StartLevel() {
    Open();
    for (int tries = 0; tries < kTriesToStart && !GameControl::Current(); ++tries) {
        ReturnToMap();
        if (LifeManager::IsNoEnoughLife()) return false;
        TapIfThere(StartButton());
        Pass(2 * kLookFrames);
        if (TapIfThere("playBtn") || TapIfThere("playBtn2")) Pass(4 * kLookFrames);
    }
    if (!GameControl::Current()) throw Error("level {} cannot be started", Global().curLevel);
    ++m_figures.counts["levels started on purpose"];
    return true;
}

void Player::PlayLevel() {
    if (!StartLevel()) return;
    // The board exists before it takes touches, and the bot should not start until it does.
    m_driver.Until("the level's opening", IsBoardInFront);
    FinishLevel();
    while (Chance(0.8f)) ActAtRandom();
    // The random actions before this, four on average, may have led anywhere.
    ReturnToMap();
}

void Player::OpenMinigame(int supplies) {
    ReturnToMap();
    Note(fmt::format("{} more boxes and milk", supplies));
    MergeManager::AddMergeBoxNum(supplies);
    PackManager::GetPackData().icecream_milk_count += supplies;
    // Tries the second button only if the first cannot be tapped. With neither on the map, the
    // errand ends with just the supplies added.
    if (!TapIfThere("MergeBtn")) TapIfThere("IcecreamBtn");
}

void Player::TourMap(int actionsEach) {
    ReturnToMap();
    for (const Ref<Object>& button : TappableObjects()) {
        // The start button would lead into a level. The list was made before the first tap, so a
        // button that has gone since is passed over.
        if (button == StartButton() || !TapIfThere(button)) continue;
        Pass(kLookFrames);
        for (int i = 0; i < actionsEach && !IsOnMap(); ++i) ActAtRandom();
        // Each button needs the map in front again, however far the actions strayed.
        ReturnToMap();
    }
}

}  // namespace vireo::soak
