#pragma once

#include <optional>

#include "board/level/GuideConfig.h"
#include "rules/AlgorithmBase.h"

namespace vireo {

class GuideCtrl;

/// Plays a level's tutorial, "guide/level<N>".
class AlgorithmGuide : public AlgorithmBase<AlgorithmGuide> {
public:
    void Init(GameControl& control);

    /// Goes back to the first step of the current level's tutorial.
    void ReSet();
    /// Shows the next step; false when the level has none.
    bool ShowGuide();
    void HideGuide();
    /// Takes the step that is up off the board and shows no more of this tutorial.
    void EndGuide();
    /// Shows the next step as one on the board, whatever the level.
    void ShowGrade_Tower();
    /// Whether the pre-level boosters chosen for the level reach its board: not on a level whose lesson ends without
    /// placing them, such as a booster's own lesson.
    static bool PlacesPreLevelBoosters(int level);
    /// An arrow that points down at `parent`.
    static Ref<Object> AddJianTou(const Ref<Object>& parent);
    /// The step that is up, or null.
    const GuideStep* CurrentStep() const;

    /// A step is up, and only the cells marked in `Guide_Arr` can be touched.
    bool GuideSwitch = false;

private:
    bool GetConfig();
    /// False when no step was ever shown.
    bool TakeDownStep();
    bool HasNextStep();
    void ShowBoosterLesson(int index);
    const GuideStep& BeginStep();
    const List<GuideStep>& Steps() const;
    void ShowGrade_1();
    void ShowGrade_Tool(int index);

    Ref<GuideCtrl> gradeTip;
    int curLevel = 1;
    int stepNum = 0;  ///< the next step to show
    std::optional<GuideConfig> config;
};

}  // namespace vireo
