/*
 * Draws the progress towards the super ball and opens its screen on a tap. CountedWins feeds the
 * bar, the text and the icon alike, so they agree; the button redraws at its start and whenever
 * the shown count changes.
 */
#include "races/ball/SuperBallBtn.h"

#include "core/Core.h"
#include "core/reward/Unshown.h"

namespace vireo {
namespace {

int CountedWins() {
    // Capped, so that a count of 12 reads 10/10 with a full bar.
    return std::min(Unshown::Shown(HeldKind::SuperBallWins, SaveManager::GetGameProgress().superball_count),
                    kSuperBallWins);
}

}  // namespace

void ShowSuperBallCount(Image& loadBar, Text& numText) {
    loadBar.SetFill(static_cast<float>(CountedWins()) / kSuperBallWins);
    numText.SetText("{}/{}", CountedWins(), kSuperBallWins);
}

DEFINE_COMPONENT(SuperBallBtn)

void SuperBallBtn::Start() {
    GetComponent<Button>()->OnClick(this, &SuperBallBtn::OnShowLayer);
    Listen(this, Event::ShownCountChanged, &SuperBallBtn::UpdateUI);
    UpdateUI();
}

void SuperBallBtn::UpdateUI() {
    // Until its ball has flown in, the won level's count is not shown.
    ShowSuperBallCount(*loadBar, *numText);
    iconSpine->Play(CountedWins() < kSuperBallWins ? "coin_2" : "coin_1", true);
}

void SuperBallBtn::OnShowLayer() {
    AudioManger::PlayButtonSound();
    Instantiate("UI/SuperBall/SuperBall", Global().UIRoot);
}

}  // namespace vireo
