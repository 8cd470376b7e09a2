#pragma once

#include "engine/base/AppLocal.h"
#include "engine/ui/controls/DebugGui.h"

namespace vireo {

/// Shows the lines of `DebugMgr` over the game, in every scene. Nothing in the game creates it: call `Show`.
class InfoText : public Component {
    COMPONENT(InfoText, Component)

public:
    static Ref<InfoText> Show();
    /// Removes the overlay that `Show` made.
    static void Destroy();
    /// Empty until `Show`.
    static Ref<InfoText> Instance() { return AppLocal<Ref<InfoText>>(); }

    void AddLog(const std::string& line);
    void DebugLogArea(DebugGui& gui);
    /// The frame-rate meter. It is drawn only when added to the `DebugGui`'s `drawing`.
    void DebugInfoArea(DebugGui& gui);

private:
    enum Filter { kAllLines, kLogs, kWarnings, kErrors };

    void Awake() override;
    void ShowLines(DebugGui& gui, DebugGui::Area area);
    std::string ShowFPS();

    List<std::string> debugList, logs, warnings, errors;
    int selectedIndex = kAllLines;
    float scrollPos = 0;    ///< shared by the four lists
    bool isAddLog = false;  ///< a line has come since the full list was last drawn
    float fps = 60;
};

}  // namespace vireo
