/*
 * Shows a racer's place and the prize that goes with it, and turns the player's claim into a
 * payment. SetImage has to give the place first, since the previews and, by default, the prize row
 * go by it.
 */
#include "races/race/RaceRankCtrl.h"

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "events/chest/BoxReward.h"
#include "races/race/SkyRaceManager.h"

namespace vireo {
namespace {

constexpr float kBubbleRise = -66;
constexpr float kFirstShowSeconds = 2;

}  // namespace

DEFINE_COMPONENT(RaceRankCtrl)

void RaceRankCtrl::Start() {
    if (claimBtn) claimBtn->OnClick(this, &RaceRankCtrl::OnClaimEvent);
}

void RaceRankCtrl::SetImage(int index) {
    m_index = index;
    if (index < sprites.Count()) m_image->SetSprite(sprites[index]);
    if (claimBtn) Trigger(Event::SkyRaceOwnRank, index);
}

void RaceRankCtrl::OnClaimEvent() {
    if (std::exchange(m_isClaimed, true)) return;
    const int row = TakePrizeRow();
    // Looked up before SkyRaceOver goes out, because its listener ends the race whose record
    // Current reads.
    const List<RewardStep> prize = row == kNoPlace ? List<RewardStep>() : RaceKind::Current().Prize(row);
    // The race screen saves the end of the race, and leaves the popup queue standing still.
    Trigger(Event::SkyRaceOver);
    AudioManger::PlaySound("reward2");
    if (row == kNoPlace) {
        // Runs on the scene owner, as this object may go with the race screen.
        CallAfter(SceneOwner(), 0, UIManager::ShowNextUI);
        return;
    }
    SaveManager::SaveRewardData(prize, "race");
    BoxReward::OpenNoBox(prize, [](bool) { SkyRaceManager::OfferNextRace(); });
}

void RaceRankCtrl::OnShowBox() {
    if (m_index == kNoPlace) return;
    const Width width = m_index == kRacePrizes - 1 ? Width::Narrow : Width::Wide;
    ToggleBox(this, RaceKind::Current().Prize(m_index), width, kBubbleRise);
}

void RaceRankCtrl::FirstShowBox() {
    // Until a place is set, the index is -1 and the first prize is shown.
    ShowBox(this, RaceKind::Current().Prize(std::max(m_index, 0)), Width::Wide, kBubbleRise);
    After(kFirstShowSeconds, [this] { HideBox(); });
}

}  // namespace vireo
