// Popups that only tell the player something.

#include "core/Core.h"
#include "core/lives/LifeManager.h"
#include "engine/io/Prefs.h"
#include "platform/SDKApiToolClass.h"

namespace vireo {

/// The privacy notice.
class NoticeLayer : public BaseUI {
    COMPONENT(NoticeLayer, BaseUI, okBtn, privacyBtn)

    void Start() override {
        okBtn->OnClick(this, &NoticeLayer::OnBtnClick);
        privacyBtn->OnClick(this, &NoticeLayer::OnPrivacyClick);
    }

    void OnPrivacyClick() {
        AudioManger::PlaySound("button");
        SDKApiToolClass::PrivacyPolicy();
    }

    void OnBtnClick() {
        AudioManger::PlaySound("button");
        Prefs::SetInt("agree_privacy", 1);
        Destroy();
    }

    Ref<Button> okBtn, privacyBtn;
};
DEFINE_COMPONENT(NoticeLayer)

/// Says how to reach us.
class ContactUs : public BaseUI {
    COMPONENT(ContactUs, BaseUI, closeBtn, knowBtn, clearDataBtn)

    void Start() override {
        closeBtn->OnClick(this, &ContactUs::OnCloseEvent);
        knowBtn->OnClick(this, &ContactUs::OnCloseEvent);
        clearDataBtn->OnClick(this, &ContactUs::OnClearData);
    }

    /// It clears nothing.
    void OnClearData() { AudioManger::PlaySound("button"); }

    Ref<Button> closeBtn, knowBtn, clearDataBtn;
};
DEFINE_COMPONENT(ContactUs)

/// A notice whose two buttons both close it.
class ComingSoon : public BaseUI {
    COMPONENT(ComingSoon, BaseUI, m_closeBtn, m_okBtn)

protected:
    void Start() override {
        m_closeBtn->OnClick(this, &ComingSoon::OnCloseEvent);
        m_okBtn->OnClick(this, &ComingSoon::OnCloseEvent);
    }

private:
    Ref<Button> m_closeBtn, m_okBtn;
};
DEFINE_COMPONENT(ComingSoon)

/// Says that the lives are at their maximum.
class FullLives : public ComingSoon {
    COMPONENT(FullLives, ComingSoon, m_numText)

    void Start() override {
        ComingSoon::Start();
        if (m_numText) m_numText->SetText(LifeManager::MaxLife());
    }

    OptionalRef<Text> m_numText;
};
DEFINE_COMPONENT(FullLives)

}  // namespace vireo
