/*
 * Draws a log console over the game, and can draw a frame-rate meter. Show makes the overlay or
 * returns the one that exists; its Awake keeps it across scenes, listens for log lines and hooks
 * DebugLogArea into the gui's drawing. AddLog files each line in the full list and, by its tag, in
 * one list per kind, and the chosen filter decides which list is drawn. Whether an area is folded
 * is kept in Prefs rather than in the overlay.
 */
#include "tools/InfoText.h"

#include "core/base/EventManager.h"
#include "engine/Engine.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"

namespace vireo {
namespace {

constexpr std::string_view kLogKey = "DEBUG_INFO", kViewKey = "DEBUG_VIEW";
constexpr int kExpanded = 0, kCollapsed = 1;
constexpr float kOpenHeight = Screen::kCanvasHeight / 3, kCollapsedWidth = 260;
constexpr float kLogButtonHeight = 60, kViewButtonHeight = 80, kFilterHeight = 40, kClearWidth = 150;
constexpr float kWideBar = 50;

bool HasAt(const std::string& line, size_t position, char marker) {
    // The length is checked first, so a line too short for a tag simply does not match.
    return position < line.size() && line[position] == marker;
}

/// The button that folds and unfolds an area; true while that is unfolded.
bool FoldButton(DebugGui& gui, DebugGui::Area area, std::string_view key, const char* show, const char* hide) {
    // Read before the button is handled, so a press changes the layout from the next drawing on.
    const bool collapsed = Prefs::GetInt(key) == kCollapsed;
    if (gui.Button(area, collapsed ? show : hide)) Prefs::SetInt(key, collapsed ? kExpanded : kCollapsed);
    return !collapsed;
}

/// One decimal at most, and no zero before or after the point.
std::string ShortDecimal(float number) {
    // For example, 16.67 gives "16.7" and 0.53 gives ".5".
    const std::string text = fmt::format("{}", std::round(number * 10.0) / 10);
    return text.starts_with('0') ? text.substr(1) : text;
}

}  // namespace

DEFINE_COMPONENT(InfoText)

Ref<InfoText> InfoText::Show() {
    Ref<InfoText>& instance = AppLocal<Ref<InfoText>>();
    if (!instance) instance = RequireComponent<InfoText>(Instantiate("InfoText"));
    return instance;
}

void InfoText::Destroy() {
    // The shared reference is emptied before the object goes, so Instance is empty at once and a
    // later Show makes a new overlay. Without an overlay this does nothing.
    if (const Ref<Object> overlay = std::exchange(AppLocal<Ref<InfoText>>(), nullptr)) overlay->Destroy();
}

void InfoText::Awake() {
    Scene::KeepAcrossScenes(this);
    Listen(this, Event::DebugAddLog, &InfoText::AddLog);
    const Ref<DebugGui> gui = GetOrAddComponent<DebugGui>();
    gui->skin = Resources::LoadTable<DebugGui::Skin>("GUISkin");
    gui->drawing.Add(this, &InfoText::DebugLogArea);
    for (const std::string_view key : {kLogKey, kViewKey}) {
        // Only a missing key is set: the areas start folded the first time, and a stored choice is
        // left alone.
        if (!Prefs::HasKey(key)) Prefs::SetInt(key, kCollapsed);
    }
}

/// The markers are the first letters of the tags in `DebugMgr`'s formats.
void InfoText::AddLog(const std::string& line) {
    debugList.push_back(line);
    isAddLog = true;
    // The first match wins, so a line joins one kind at most. One that matches none stays in the
    // full list and is reported below.
    if (HasAt(line, 1, 'L')) return logs.push_back(line);
    if (HasAt(line, 15, 'W')) return warnings.push_back(line);
    if (HasAt(line, 12, 'E')) return errors.push_back(line);
    Log::Error("无法添加log信息: {}", line);
}

void InfoText::DebugLogArea(DebugGui& gui) {
    const float right = Screen::CanvasSize().x;
    const float width = Prefs::GetInt(kLogKey) == kExpanded ? right : kCollapsedWidth, left = right - width;
    if (!FoldButton(gui, {left, 0, width, kLogButtonHeight}, kLogKey, "显示Log", "隐藏Log")) return;

    // The order must match the Filter enum and `byFilter` in ShowLines, since the selector's index
    // is used for both.
    const List<std::string> selections{"显示全部", "只显示Log", "只显示Warning", "只显示Error"};
    selectedIndex =
        gui.Selector({left, kLogButtonHeight, width - kClearWidth, kFilterHeight}, selections, selectedIndex);
    if (gui.Button({right - kClearWidth, kLogButtonHeight, kClearWidth, kFilterHeight}, "清除Log")) {
        // Each line may be stored twice, in the full list and in that of its kind, so all four are
        // emptied together.
        for (auto* lines : {&debugList, &logs, &warnings, &errors}) lines->clear();
    }
    const float top = kLogButtonHeight + kFilterHeight;
    ShowLines(gui, {left, top, width, (width == right ? kOpenHeight : Screen::kCanvasHeight) - top});
}

void InfoText::ShowLines(DebugGui& gui, DebugGui::Area area) {
    if (selectedIndex == kAllLines) {
        gui.skin.barWidth = kWideBar;
        // A new line sends the full list to its end once; the flag is then cleared so that the
        // reader can scroll back until another line comes. Under the other filters the flag stays
        // set, and the jump happens on return to the full list.
        if (std::exchange(isAddLog, false)) scrollPos = std::numeric_limits<float>::max();
    }
    const Array<const List<std::string>*, 4> byFilter{&debugList, &logs, &warnings, &errors};
    scrollPos = gui.Lines(area, *byFilter[selectedIndex], scrollPos);
}

void InfoText::DebugInfoArea(DebugGui& gui) {
    const float width = Screen::CanvasSize().x;
    if (!FoldButton(gui, {0, 0, width, kViewButtonHeight}, kViewKey, "显示信息", "隐藏信息")) return;
    const DebugGui::Area area{0, kViewButtonHeight, width, kOpenHeight - kViewButtonHeight};
    gui.Box(area);
    gui.Label(area, "<size=35>Debug信息</size>\n<color=#26FF36>Account:</color>\n" + ShowFPS());
}

std::string InfoText::ShowFPS() {
    constexpr float kSmoothingSeconds = 0.5f, kMillisecondsPerSecond = 1000;
    const float frame = Time::Delta();
    // Longer frames weigh more. At 60 FPS, a frame of 0.02 s means 50 FPS with a weight of 0.02 /
    // 0.52, about 0.04, which moves the reading to about 59.6. A frame of no length is skipped, as
    // it would divide by zero.
    if (frame > 0) fps = Lerp(fps, 1 / frame, Clamp01(frame / (frame + kSmoothingSeconds)));
    return fmt::format("<color=#26FF36>FPS:</color>{} ms  <color=#FFFF00>({} FPS)</color>",
                       ShortDecimal(kMillisecondsPerSecond / fps), RoundToInt(fps));
}

}  // namespace vireo
