/*
 * Carries out a seeded player's actions on the game through a driver. The constructor prepares
 * settings and wallet, and Open launches the game. Note logs an action and restarts the alarm,
 * Pass lets frames go by and counts down to a planned kill, and Tap and Drag end in Check, which
 * throws on a broken invariant. One random source serves all choices, so an added or dropped draw
 * shifts the later ones of the same seed.
 */
#include "soak/Player.h"

#include <unistd.h>

#include "core/save/SaveManager.h"
#include "drive/Dismiss.h"
#include "drive/Targets.h"
#include "engine/base/Strings.h"
#include "engine/ui/Input.h"
#include "soak/Invariants.h"

namespace vireo::soak {
namespace {

constexpr size_t kActionsKept = 25;
/// An action that takes this long in real time is an endless loop, and the alarm ends the run as a crash.
constexpr unsigned kHangSeconds = 900;
/// "Failed to load".
constexpr const char* kAdFailure = "加载失败";

AppOptions ChooseOptions(uint64_t seed, DateTime start, RandomSource& dice) {
    AppOptions options{.seed = seed, .now = start};
    options.SetScreen(dice.Pick(std::array{"720x1440", "720x1600", "810x1440"}));
    return options;
}

void Endow(int level, int coins, int stock) {
    WalletData& wallet = SaveManager::GetWalletData();
    wallet.curLevel = level;
    wallet.coin = coins;
    wallet.key = stock;
    for (Booster* booster : {&wallet.tool_bring_1, &wallet.tool_bring_2, &wallet.tool_bring_3, &wallet.tool_game_1,
                             &wallet.tool_game_2, &wallet.tool_game_3, &wallet.tool_game_4})
        booster->num = stock;
}

std::string NameAt(Vec2 point) {
    const Ref<Object> hit = Input::HitTest(point);
    return hit ? Replace(hit->Path(), "(Clone)", "") : "nothing";
}

}  // namespace

// The dice must be declared before the driver in the class: ChooseOptions already draws the screen
// size from them.
Player::Player(uint64_t seed, DateTime start, int level, bool trace)
    : m_dice(seed), m_driver(ChooseOptions(seed, start, m_dice)), m_trace(trace) {
    const int coins = m_dice.Pick(std::array{0, 1000, 50'000}), stock = m_dice.Pick(std::array{0, 3, 60});
    // Three of the five entries are the same, so "no-fill" and "skipped" each come up in one run
    // of five.
    const char* ads = m_dice.Pick(std::array{"", "", "", "no-fill", "skipped"});
    m_driver.Run(fmt::format("setting device.id soak\nsetting ads.mode \"{}\"", ads));
    // Late replies find their screens closed.
    m_driver.Run(fmt::format("setting network.delay {}", m_dice.Pick(std::array{0., 0.3, 2.5})));
    // The message is allowed only in the mode that is expected to cause it.
    if (ads == std::string_view("no-fill")) m_driver.Errors().Allow(kAdFailure);
    m_driver.WithApp([&] { Endow(level, coins, stock); });
    Note(fmt::format("begin at level {} with {} coins, {} of everything else, ads \"{}\"", level, coins, stock, ads));
}

void Player::Open() {
    if (m_driver.IsRunning()) return;
    Note("launch");
    ++m_figures.counts["launches"];
    m_driver.WithApp(LoadEverySave);
    m_driver.Launch();
    // Compares the loaded wallet with the level last seen on the map, which finds progress lost
    // over a quit or kill: 11 after 12 throws, 12 passes.
    if (const int level = SaveManager::GetWalletData().curLevel; level < m_levelReached)
        throw Error("the player is back at level {} after reaching {}", level, m_levelReached);
    Check();
}

void Player::Quit() {
    if (!m_driver.IsRunning()) return;
    Note("quit");
    m_driver.Quit();
}

void Player::Kill() {
    Note("kill");
    ++m_figures.counts["kills"];
    m_driver.Kill();
}

void Player::SetClock(DateTime moment) {
    Note("clock " + moment.ToString());
    // Counted before the clock is set, as Now() would afterwards give the new time. An equal time
    // counts as moving on.
    ++m_figures.counts[moment < Now() ? "clock moves back" : "clock moves on"];
    m_driver.SetClock(moment);
}

void Player::KillDuring(int frames, const std::function<void()>& activity) {
    // Only Pass counts these frames down; Tap and Drag go straight to the driver.
    m_framesToLive = frames;
    try {
        activity();
    } catch (const Killed&) {
        Kill();
    }
    // An activity that ends within its frames is not killed, and the rest of the count must not
    // reach later ones.
    m_framesToLive.reset();
}

std::string Player::DescribeScene(const std::string& picturePath) {
    List<std::string> lines{"last actions:"};
    for (const std::string& action : m_lastActions) lines.push_back("  " + action);
    if (m_driver.IsRunning()) {
        lines.push_back(fmt::format("on screen ({}):", picturePath));
        for (const std::string& line : DescribeScreen()) lines.push_back("  " + line);
        m_driver.GetApp().SavePicture(picturePath);
    }
    return Join(lines, "\n");
}

void Player::Note(std::string action) {
    // A new alarm replaces the one before, so the limit holds for each action and not for the
    // whole run.
    alarm(kHangSeconds);
    m_lastActions.push_back(Now().ToString() + " " + action);
    if (m_trace) fmt::print(stderr, "{}\n", m_lastActions.back());
    if (m_lastActions.size() > kActionsKept) m_lastActions.pop_front();
}

void Player::Pass(int frames) {
    for (int i = 0; i < frames; ++i) {
        // With 3 frames to live the count goes 2, 1, 0 while three frames run, and the fourth try
        // throws before its step.
        if (m_framesToLive && --*m_framesToLive < 0) throw Killed();
        m_driver.Step();
    }
}

void Player::Tap(Vec2 point) {
    // The name is looked up first, as the tap may close what it hits.
    Note("tap " + NameAt(point));
    m_driver.Tap(point);
    Check();
}

bool Player::TapIfThere(const Ref<Object>& object) {
    const auto point = object && object->IsActive() ? TapPoint(object) : std::nullopt;
    if (point) Tap(*point);
    return point.has_value();
}

bool Player::TapIfThere(const char* target) {
    const auto point = TapPoint(Word{target});
    if (point) Tap(*point);
    return point.has_value();
}

void Player::Drag(Vec2 from, Vec2 to, int frames) {
    Note(fmt::format("drag {} by {:.0f},{:.0f}", NameAt(from), to.x - from.x, to.y - from.y));
    m_driver.Drag(from, to, frames);
    Check();
}

void Player::Check() {
    CheckWallet();
    CheckTexts();
    CheckPopups();
    // Counts checks, not openings: a popup that stays in front over three taps adds three.
    if (const Ref<Object> popup = FrontPopup()) ++m_figures.popups[Replace(popup->Name(), "(Clone)", "")];
}

}  // namespace vireo::soak
