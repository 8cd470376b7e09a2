#pragma once

#include "team/widgets/Requests.h"

namespace vireo {

/// Asks before the player leaves the team: "team/QuitTeam", or "team/LevelTeam" when it is for another one.
class LevelTeam : public BaseUI {
    COMPONENT(LevelTeam, BaseUI, m_closeBtn, m_yesBtn, m_noBtn, m_logoImage1, m_logoImage2, m_teamNameText1,
              m_teamNameText2)

public:
    /// The current team and the new one.
    void InitName(const std::string& teamName1, const std::string& teamName2, std::string_view teamImage1,
                  std::string_view teamImage2);
    /// Runs once the team has been left, even when this popup is gone by then.
    void SetAction(Action action) { m_action = std::move(action); }

private:
    void Start() override;
    void Leave();

    Ref<Button> m_closeBtn, m_yesBtn, m_noBtn;
    OptionalRef<Image> m_logoImage1, m_logoImage2;
    OptionalRef<Text> m_teamNameText1, m_teamNameText2;
    Action m_action;
    LoadIndicator m_loadPanel;
};

}  // namespace vireo
