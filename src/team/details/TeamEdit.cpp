/*
 * Shows the team's present values in a form and posts the edited ones. InitData has to come before
 * a save, since it sets the team id that the request is addressed to.
 */
#include "team/details/TeamEdit.h"

#include "team/page/TeamControl.h"

namespace vireo {

DEFINE_COMPONENT(TeamEdit)

void TeamEdit::InitData(const MyTeam::TeamData& data) {
    m_teamId = data.id;
    m_nameText->SetText(data.teamName);
    m_form->Fill(data);
}

void TeamEdit::Start() {
    m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
    m_saveBtn->OnClick(this, &TeamEdit::OnSaveEnent);
}

void TeamEdit::OnSaveEnent() {
    AudioManger::PlaySound("button");
    if (m_form->RefusesDescription()) return;
    const MyTeam::UpdateTeamInfo info = m_form->Read();
    // A refusal, of a description that holds a line break for one, says why; the form stays as it is.
    const auto onSaved = [popup = Ref<Object>(this), logo = info.image, hide = m_loadPanel.OnFailureHide(),
                          form = m_form](const std::string& body) {
        if (const std::string reason = ReasonOfRefusal(body); !reason.empty()) {
            hide();
            return form ? form->ShowTip(reason) : TeamControl::ShowTip(reason);
        }
        // Sent whether or not the popup still exists, because an open TeamInfo redraws its logo
        // from this event.
        Trigger(Event::ChangeTeamLogo, logo);
        if (popup) popup->Destroy();
    };
    m_loadPanel.Show(this);
    // Covers requests that fail; a refusal arrives as an ordinary reply and is handled in onSaved.
    TeamManager::UpdateTeamInfo(m_teamId, info, onSaved, m_loadPanel.OnFailureHideAndTell());
}

}  // namespace vireo
