/*
 * Opens a prize bubble beside an anchor and closes it again. ToggleBox decides by the held
 * reference, so that must test false once its bubble is destroyed. ShowBox fills a new bubble,
 * then places it in this component's local space, into which the anchor and the screen's edges are
 * converted.
 */
#include "races/PrizePreview.h"

#include "core/Core.h"

namespace vireo {
namespace {

/// Between the bubble and the screen's edge.
constexpr float kMargin = 12;
/// The arrow keeps off the bubble's round corners.
constexpr float kCorner = 44;

}  // namespace

DEFINE_COMPONENT(PrizePreview)

void PrizePreview::ToggleBox(const Ref<Object>& anchor, const List<RewardStep>& prize, Width width, float rise) {
    if (kuangObj) return HideBox();
    AudioManger::PlayButtonSound();
    ShowBox(anchor, prize, width, rise);
}

void PrizePreview::ShowBox(const Ref<Object>& anchor, const List<RewardStep>& prize, Width width, float rise) {
    const bool isWide = width == Width::Wide;
    kuangObj = Instantiate<ShowBoxes>(isWide ? "UI/vireopass/showBoxes2" : "UI/vireopass/showBoxes", this);
    isWide ? kuangObj->SetReward2(prize) : kuangObj->SetReward(prize);

    const float inset = kuangObj->Find("kuang")->Child(0)->Size().x / 2 + kMargin;
    const Vec2 at = WorldToLocal(anchor->WorldPosition());
    const float left = WorldToLocal(Screen::ToWorld({0, 0})).x + inset;
    const float right = WorldToLocal(Screen::ToWorld({Screen::Width(), 0})).x - inset;
    // With a frame 400 wide, `inset` is 212; on a screen from -360 to 360, an anchor at 340 gives
    // x = 148. If the bubble is wider than the screen, `left` wins, where std::clamp would be
    // undefined.
    const float x = std::max(left, std::min(at.x, right));
    kuangObj->SetLocalPosition({x, at.y + rise + std::copysign(kuangObj->Size().y / 2, rise)});
    const float reach = inset - kMargin - kCorner;
    // In the same example the arrow would need 192 but stops at a reach of 156.
    kuangObj->SetPoint(std::clamp(at.x - x, -reach, reach));
    rise > 0 ? kuangObj->RightDown() : kuangObj->RightUp();
}

void PrizePreview::HideBox() {
    if (kuangObj) kuangObj->Destroy();
}

}  // namespace vireo
