#pragma once

#include "team/page/TeamForm.h"
#include "team/widgets/Requests.h"

namespace vireo {

/// Lets a leader change everything about the team but its name.
class TeamEdit : public BaseUI {
    COMPONENT(TeamEdit, BaseUI, m_form, m_nameText, m_saveBtn, m_closeBtn)

public:
    void InitData(const MyTeam::TeamData& data);

private:
    void Start() override;
    void OnSaveEnent();

    Ref<TeamForm> m_form;
    Ref<Text> m_nameText;
    Ref<Button> m_saveBtn;
    Ref<Button> m_closeBtn;
    int m_teamId = 0;
    LoadIndicator m_loadPanel;
};

}  // namespace vireo
