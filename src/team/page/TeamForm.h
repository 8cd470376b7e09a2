#pragma once

#include "engine/Engine.h"
#include "engine/ui/controls/InputField.h"
#include "team/client/Records.h"

namespace vireo {

/// The settings that founding and editing a team share: logo, description, type and required level.
class TeamForm : public Component {
    COMPONENT(TeamForm, Component, m_logoImage, m_chooseBtn, m_descriptionInput, m_teamTypeText, m_requiredLvText,
              m_typeLeftBtn, m_typeRightBtn, m_lvLeftBtn, m_lvRightBtn)

public:
    void Fill(const MyTeam::TeamData& team);
    void SetLogo(std::string name);
    void ClearDescription() { m_descriptionInput->SetText(""); }
    /// A tip about the form or what it founds. It stands over the logo, clear of every field, label and button.
    void ShowTip(std::string txt) const;
    /// What the form shows now.
    MyTeam::UpdateTeamInfo Read() const;
    /// Whether the description holds a character that cannot be shown; a tip under it then says so.
    bool RefusesDescription() const;

private:
    void Start() override;
    void OpenLogoPicker();
    void ToggleType();
    void SetClosed(bool closed);
    void LowerLevel();
    void RaiseLevel();

    Ref<Image> m_logoImage;
    Ref<Button> m_chooseBtn;
    Ref<InputField> m_descriptionInput;
    Ref<Text> m_teamTypeText;
    Ref<Text> m_requiredLvText;
    Ref<Button> m_typeLeftBtn, m_typeRightBtn;
    Ref<Button> m_lvLeftBtn, m_lvRightBtn;
    std::string logoIndex;
    int m_lvIndex = 0;
    /// Whether the type to send is "Close"; the text shows it as a player reads it.
    bool m_closed = false;
};

}  // namespace vireo
