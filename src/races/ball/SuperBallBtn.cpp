#include "races/ball/SuperBallBtn.h"

#include "core/Core.h"

namespace vireo {
namespace {

int CountedWins() {
    return std::min(SaveManager::GetGameProgress().superball_count, kSuperBallWins);
}

}  // namespace

void ShowSuperBallCount(Image& loadBar, Text& numText) {
    loadBar.SetFill(static_cast<float>(CountedWins()) / kSuperBallWins);
    numText.SetText("{}/{}", CountedWins(), kSuperBallWins);
}

DEFINE_COMPONENT(SuperBallBtn)

void SuperBallBtn::Start() {
    GetComponent<Button>()->OnClick(this, &SuperBallBtn::OnShowLayer);
    UpdateUI();
}

void SuperBallBtn::UpdateUI() {
    ShowSuperBallCount(*loadBar, *numText);
    iconSpine->Play(CountedWins() < kSuperBallWins ? "coin_2" : "coin_1", true);
}

void SuperBallBtn::OnShowLayer() {
    AudioManger::PlayButtonSound();
    Instantiate("UI/SuperBall/SuperBall", Global().UIRoot);
}

}  // namespace vireo
