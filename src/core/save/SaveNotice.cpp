/*
 * Polls the data folder's trouble once a frame and turns each change of it into a toast. `Update`
 * compares the state with the one it last told, so a text is set once per change. The time at
 * which the trouble began is kept outside the component, in app-local storage.
 */
#include "core/save/SaveNotice.h"

#include "core/widgets/Utils.h"
#include "engine/anim/Tween.h"
#include "engine/base/AppLocal.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Graphic.h"

namespace vireo {
namespace {

/// Outlives the notice, which a quit ends before the terminal is told.
struct TroubleStart {
    std::optional<DateTime> since;
};

constexpr float kPopSeconds = 0.2f, kFadeSeconds = 0.4f;

}  // namespace

DEFINE_COMPONENT(SaveNotice)

void SaveNotice::Watch() {
    Ref<SaveNotice>& watcher = AppLocal<Ref<SaveNotice>>();
    if (!watcher) watcher = RequireComponent<SaveNotice>(Instantiate("guide/SaveNotice"));
}

std::string SaveNotice::Shown() {
    const Ref<SaveNotice> watcher = AppLocal<Ref<SaveNotice>>();
    return watcher && watcher->toast->IsActive() ? watcher->noticeText->text : std::string();
}

std::optional<DateTime> SaveNotice::TroubleSince() {
    return AppLocal<TroubleStart>().since;
}

void SaveNotice::Awake() {
    Scene::KeepAcrossScenes(this);
}

void SaveNotice::Update() {
    using enum DataFolder::SaveTrouble;
    const DataFolder::SaveTrouble trouble = DataFolder::State().trouble;
    if (trouble == m_told) return;
    std::optional<DateTime>& since = AppLocal<TroubleStart>().since;
    // Set only on leaving `None`: when one kind of trouble turns into another, the text changes
    // but the first start time stays.
    if (m_told == None) since = DateTime::Now();
    m_told = trouble;
    if (trouble != None) return Show(trouble == DiskFull ? fullText : failingText);
    since.reset();
    Show(savedText);
    // Unscaled, as the notice itself is there while an ad stops the game's time.
    Tween(toast)
        .Wait(Utils::ReadingSeconds(savedText))
        .Fade(0, kFadeSeconds)
        .OnComplete([this] { toast->SetActive(false); })
        .Unscaled();
}

void SaveNotice::Show(const std::string& text) {
    // Ends a fade still running from the last recovery, whose completion would hide the new text.
    // The alpha is put back because that fade may have lowered it.
    toast->KillTweens();
    toast->GetOrAddComponent<CanvasGroup>()->alpha = 1;
    noticeText->SetText(text);
    if (toast->IsActive()) return;
    toast->SetActive(true);
    toast->SetScale(0.6f * Screen::NarrowFactor());
    Tween(toast).Scale(Screen::NarrowFactor(), kPopSeconds).Eased(Ease::OutBack, 0.9f).Unscaled();
}

}  // namespace vireo
