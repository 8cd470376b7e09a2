#include "races/ball/SuperBallBtn.h"

#include "core/Core.h"

namespace vireo {
namespace {

int CountedWins(int unshown = 0) {
    return std::min(SaveManager::GetGameProgress().superball_count - unshown, kSuperBallWins);
}

}  // namespace

void ShowSuperBallCount(Image& loadBar, Text& numText, int unshown) {
    loadBar.SetFill(static_cast<float>(CountedWins(unshown)) / kSuperBallWins);
    numText.SetText("{}/{}", CountedWins(unshown), kSuperBallWins);
}

DEFINE_COMPONENT(SuperBallBtn)

void SuperBallBtn::Start() {
    GetComponent<Button>()->OnClick(this, &SuperBallBtn::OnShowLayer);
    UpdateUI();
}

void SuperBallBtn::UpdateUI() {
    // Until its ball has flown in, the won level's count is not shown.
    const int unshown = Global().superBallCounted ? 1 : 0;
    ShowSuperBallCount(*loadBar, *numText, unshown);
    iconSpine->Play(CountedWins(unshown) < kSuperBallWins ? "coin_2" : "coin_1", true);
}

void SuperBallBtn::OnShowLayer() {
    AudioManger::PlayButtonSound();
    Instantiate("UI/SuperBall/SuperBall", Global().UIRoot);
}

}  // namespace vireo
