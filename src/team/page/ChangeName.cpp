/*
 * Reads a player name, stores it trimmed in the profile and has TeamManager pass on the change.
 * While IsForced holds, the field starts empty, the close button is hidden, and a confirmed name
 * leads on to the team page.
 */
#include "core/Core.h"
#include "engine/base/Strings.h"
#include "engine/io/Prefs.h"
#include "engine/ui/controls/InputField.h"
#include "map/scene/MapPages.h"
#include "team/TeamManager.h"
#include "team/TeamRules.h"
#include "team/UserManager.h"

namespace vireo {

/// Renames the player. Opened for the first time at the level where teams begin, it insists on a name.
class ChangeName : public BaseUI {
    COMPONENT(ChangeName, BaseUI, m_closeBtn, m_continueBtn, m_nameInput)

    static constexpr std::string_view kNamedKey = "first_change_name";

    // Holds at this one level, and only until the key is written.
    static bool IsForced() { return !Prefs::HasKey(kNamedKey) && Global().curLevel == TeamRules::kUnlockLevel; }

    void Start() override {
        m_closeBtn->OnClick(this, &BaseUI::OnCloseEvent);
        m_continueBtn->OnClick(this, &ChangeName::Confirm);
        m_nameInput->submitted.Add(this, &ChangeName::Confirm);
        m_nameInput->SetText(IsForced() ? "" : UserManager::GetUserInfo().name);
        m_nameInput->BeginEditing();
        isPointer = !IsForced();
        m_closeBtn->SetActive(isPointer);
    }

    void Confirm() {
        AudioManger::PlaySound("button");
        const std::string_view name = Trim(m_nameInput->text);
        // A name of spaces alone ends up here too, and the dialog stays open.
        if (name.empty()) return Utils::ShowGuideTip("Name cannot be empty!");
        UserManager::GetUserInfo().name = name;
        UserManager::SaveData();
        TeamManager::UpdateUserInfo();
        OnCloseEvent();
        // Asked before the key is written, since writing it makes IsForced false.
        if (!IsForced()) return;
        Prefs::SetInt(kNamedKey, 1);
        // Owned by the scene, as the dialog itself has just been closed.
        CallAfter(SceneOwner(), 0.2f, [] { TurnToPage(MapPage::Team); });
    }

    Ref<Button> m_closeBtn;
    Ref<Button> m_continueBtn;
    Ref<InputField> m_nameInput;
};
DEFINE_COMPONENT(ChangeName)

}  // namespace vireo
