/*
 * Plays short effects for rewards and locks. They are placed by world position, so it does not
 * matter that they hang under another parent than the object they mark.
 */
#include "offers/shared/OfferEffects.h"

#include "core/Core.h"
#include "core/reward/RewardItem.h"
#include "core/widgets/motion/AutoDestroy.h"

namespace vireo {

void ShowBurstAt(std::string_view effect, const Ref<Object>& place) {
    Instantiate(effect, Global().UIRoot)->SetWorldPosition(place->WorldPosition());
}

void ShowUnlocking(const Ref<Object>& lock, const Ref<Object>& parent) {
    const Ref<Object> effect = Instantiate("game_prefabs/unlockSpine", parent);
    effect->SetWorldPosition(lock->WorldPosition());
    effect->SetScale(0.8f);
    effect->GetOrAddComponent<AutoDestroy>()->time = 1;
    AudioManger::PlaySound("booster_reveal");
}

void RisingReward::Play() const {
    AudioManger::PlaySound("reward2");
    const Ref<Object> icon = RewardIcon::Create(step, Global().UIRoot);
    icon->SetWorldPosition(from);
    // Added after the world position is set, because the offset is in the parent's units.
    icon->SetLocalPosition(icon->LocalPosition() + offset);
    Utils::PopScale(icon, 0, scale);
    // Comes after the move, as the burst takes its place from the icon.
    ShowBurstAt("UI/book/RewardIn_3", icon);
    Tween(icon).MoveBy({0, rise}, 0.7f).Delay(0.5f).Fade(0, 0.4f).Delay(0.8f).ThenDestroy();
}

}  // namespace vireo
