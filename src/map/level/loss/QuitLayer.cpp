/*
 * Quits the level on confirmation: the music pauses, the win streak and book score drop to 0, the
 * popup is destroyed, and after that the lose flow starts and the quit event is sent.
 */
#include "core/Core.h"
#include "engine/audio/Audio.h"
#include "map/level/GiveUpLayer.h"
#include "platform/analytics/OrvaneSdk.h"
#include "rules/AlgorithmValidate.h"

namespace vireo {

/// Asks whether to quit the running level.
class QuitLayer : public GiveUpLayer {
    COMPONENT(QuitLayer, GiveUpLayer, m_quitBtn, m_closeBtn)

    void Start() override {
        m_closeBtn->OnClick(this, &QuitLayer::OnCloseEvent);
        m_quitBtn->OnClick(this, &QuitLayer::OnQuitEvent);
    }

    void OnQuitEvent() {
        AudioManger::PlayButtonSound();
        // `WarnOnce` is asked first, so a press that it stops leaves `isClosing` unset and the
        // next press can still quit.
        if (WarnOnce() || std::exchange(isClosing, true)) return;
        if (const Ref<MusicPlayer> music = AudioManger::GetMusicSource()) music->Pause();
        SaveManager::GetSingleData().winCount = 0;
        Global().bookScore = 0;
        Destroy();
        AlgorithmValidate::Instance().OnShowLose();
        OrvaneSdk::SetLevelEndEvent("level_quit", 0);
    }

    Ref<Button> m_quitBtn, m_closeBtn;
};
DEFINE_COMPONENT(QuitLayer)

}  // namespace vireo
