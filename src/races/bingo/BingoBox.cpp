/*
 * Draws a prize box in one of three states and plays the opening of a claimed one. Nothing here
 * books the prize: ShowClaim just shows it and ends in the claimed state.
 */
#include "races/bingo/BingoBox.h"

#include "core/Core.h"
#include "core/reward/RewardItem.h"

namespace vireo {

DEFINE_COMPONENT(BingoBox)

void BingoBox::Show(State state) {
    const bool isClaimed = state == State::Claimed;
    rewardBox->GetComponent<Image>()->SetSprite(isClaimed ? boxOpenSpr : boxCloseSpr);
    bingoText->SetActive(state == State::Empty);
    liziObj->SetActive(state == State::Filled);
    claimBtn->SetActive(state != State::Empty);
    // A claimed box keeps its button in view but dead to taps; an empty one hides it.
    claimBtn->SetInteractable(!isClaimed);
}

void BingoBox::ShowClaim(const RewardStep& prize) {
    AudioManger::PlaySound("reward2");
    const Ref<RewardGet2> icon = Instantiate<RewardGet2>("UI/vireopass/rewardGet2", Find("prizePos"));
    icon->Init(prize.type, prize.num);
    Utils::PopScale(icon, 0, 0.7f);
    Show(State::Claimed);
}

}  // namespace vireo
