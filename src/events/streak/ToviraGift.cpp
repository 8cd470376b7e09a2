// The display of the gift that grows with the win streak.

#include "core/Core.h"
#include "core/popup/UIManager.h"

namespace vireo {
namespace {

/// Shows one mark for each win, and gives their number.
int ShowStreak(const List<Ref<Object>>& marks) {
    const int wins = std::clamp(SaveManager::GetSingleData().winCount, 0, marks.Count());
    for (int i = 0; i < wins; ++i) marks[i]->SetActive(true);
    return wins;
}

}  // namespace

/// The gift box on the level's start screen.
class TovriaGiftStart : public Component {
    COMPONENT(TovriaGiftStart, Component, m_boxBtn, m_infoBtn, m_boxSps, fillObjs)

    void Start() override {
        m_boxBtn->OnClick(this, &TovriaGiftStart::ShowGiftLayer);
        m_infoBtn->OnClick(this, &TovriaGiftStart::ShowGiftLayer);
        m_boxBtn->GetComponent<Image>()->SetSprite(m_boxSps[ShowStreak(fillObjs)]);
    }

    void ShowGiftLayer() {
        AudioManger::PlayButtonSound();
        GetComponentInParent<BaseUI>()->OpenOver("UI/tovriagift/ToviraGiftLayer");
    }

    Ref<Button> m_boxBtn, m_infoBtn;
    /// By the streak, from 0.
    List<Sprite> m_boxSps;
    List<Ref<Object>> fillObjs;
};
DEFINE_COMPONENT(TovriaGiftStart)

/// Explains the gift, with a flag for each win of the streak.
class ToviraGiftLayer : public BaseUI {
    COMPONENT(ToviraGiftLayer, BaseUI, m_playBtn, m_closeBtn, m_qiziObjs)

    void Start() override {
        m_playBtn->OnClick(this, &ToviraGiftLayer::OnOkEvent);
        m_closeBtn->OnClick(this, &ToviraGiftLayer::OnOkEvent);
        ShowStreak(m_qiziObjs);
    }

    void OnOkEvent() {
        if (preObj) return OnCloseEvent();
        Destroy();
        UIManager::OpenOnce("UI/layer/StartLayer", Global().UIRoot);
    }

    Ref<Button> m_playBtn, m_closeBtn;
    List<Ref<Object>> m_qiziObjs;
};
DEFINE_COMPONENT(ToviraGiftLayer)

}  // namespace vireo
