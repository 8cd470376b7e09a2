/*
 * Edits a team's logo, description, type and required level, with a dialog for picking the logo.
 * Fill loads an existing team into the controls, and Read gathers their present state. The logo's
 * name and the closed flag are kept in fields, while the description and the level are read back
 * from the texts on screen, so a change of level must reach its text to count.
 */
#include "team/page/TeamForm.h"

#include "engine/base/Strings.h"
#include "engine/text/Fonts.h"
#include "team/TeamLogo.h"
#include "team/page/TeamControl.h"

namespace vireo {
namespace {
constexpr int kLevelStep = 50;
}  // namespace

/// Offers every team logo.
class ChooseLogo : public BaseUI {
    COMPONENT(ChooseLogo, BaseUI, m_item, m_closeBtn)

public:
    void SetAction(std::function<void(std::string)> action) { m_action = std::move(action); }

private:
    void Start() override {
        m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
        const List<std::string> names = TeamLogo::Names();
        Log::Info("length {}", names.Count());
        for (const std::string& name : names) {
            const Ref<Button> entry = Clone<Button>(m_item, m_item->Parent());
            entry->SetName(name);
            TeamLogo::Show(RequireComponent<Image>(entry), name);
            // The name is captured by value, because the list it comes from is gone once Start
            // returns.
            entry->OnClick(this, [this, name] { Pick(name); });
        }
        // Hidden only after the loop, so that the entries are cloned from a visible model.
        m_item->SetActive(false);
    }

    void Pick(const std::string& name) {
        AudioManger::PlaySound("button");
        if (m_action) m_action(name);
        Destroy();
    }

    Ref<Object> m_item;
    Ref<Button> m_closeBtn;
    std::function<void(std::string)> m_action;
};
DEFINE_COMPONENT(ChooseLogo)
DEFINE_COMPONENT(TeamForm)

void TeamForm::Start() {
    RequireComponent<Button>(m_logoImage)->OnClick(this, &TeamForm::OpenLogoPicker);
    m_chooseBtn->OnClick(this, &TeamForm::OpenLogoPicker);
    m_typeLeftBtn->OnClick(this, &TeamForm::ToggleType);
    m_typeRightBtn->OnClick(this, &TeamForm::ToggleType);
    m_lvLeftBtn->OnClick(this, &TeamForm::LowerLevel);
    m_lvRightBtn->OnClick(this, &TeamForm::RaiseLevel);
}

void TeamForm::Fill(const MyTeam::TeamData& team) {
    SetLogo(team.image);
    m_descriptionInput->SetText(team.teamDescribe);
    // Any type other than open counts as closed.
    SetClosed(team.teamType != MyTeam::kOpenTeam);
    // The arrows move in whole steps: a level of 150 gives index 3.
    m_lvIndex = team.requiredLevel / kLevelStep;
    m_requiredLvText->SetText(team.requiredLevel);
}

void TeamForm::SetLogo(std::string name) {
    logoIndex = std::move(name);
    TeamLogo::ShowOrBlank(m_logoImage, logoIndex);
}

MyTeam::UpdateTeamInfo TeamForm::Read() const {
    return {.image = logoIndex,
            .requiredLevel = ParseInt(m_requiredLvText->text),
            .teamDescribe = m_descriptionInput->text,
            .teamType = m_closed ? MyTeam::kClosedTeam : MyTeam::kOpenTeam};
}

// Returning true also means that the tip is already on screen, so the caller has only to stop.
bool TeamForm::RefusesDescription() const {
    if (AppLocal<Fonts>().DrawsAll(m_descriptionInput->text)) return false;
    ShowTip("This description holds characters that cannot be shown.");
    return true;
}

void TeamForm::ShowTip(std::string txt) const {
    TeamControl::ShowTipOver(std::move(txt), m_logoImage);
}

void TeamForm::OpenLogoPicker() {
    AudioManger::PlaySound("button");
    const Ref<ChooseLogo> picker = Instantiate<ChooseLogo>("team/ChooseLogo", Global().UIRoot2);
    // The picker holds a reference rather than a bare pointer, and checks it, as the form may be
    // gone by the time a logo is picked.
    picker->SetAction([form = Ref<TeamForm>(this)](std::string name) {
        Log::Info("index {}", name);
        if (form) form->SetLogo(std::move(name));
    });
}

void TeamForm::ToggleType() {
    AudioManger::PlaySound("button");
    SetClosed(!m_closed);
}

void TeamForm::SetClosed(bool closed) {
    m_closed = closed;
    m_teamTypeText->SetText(MyTeam::ShownTeamType(closed ? MyTeam::kClosedTeam : MyTeam::kOpenTeam));
}

void TeamForm::LowerLevel() {
    if (m_lvIndex <= 0) return;
    AudioManger::PlaySound("button");
    m_requiredLvText->SetText(--m_lvIndex * kLevelStep);
}

void TeamForm::RaiseLevel() {
    AudioManger::PlaySound("button");
    // Worked out in 64 bits, since a very high level passed to Fill could overflow an int here.
    const int64_t next = (int64_t{m_lvIndex} + 1) * kLevelStep;
    // A player at level 120 can raise the requirement to 100, but the next step, 150, is refused
    // and the index stays at 2.
    if (Global().curLevel < next) return ShowTip(fmt::format("Reach Level {} to increase the required level.", next));
    m_requiredLvText->SetText(++m_lvIndex * kLevelStep);
}

}  // namespace vireo
