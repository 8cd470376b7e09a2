/*
 * Runs one cell of the track and the small pictures that rise from it on a claim. Init stores the
 * entry and builds the icon; SetCardPack may then change both, so it has to come after Init. A tap
 * on the cell explains its rewards or leads to the gold pass, while the claim button books the
 * rewards, ticks the cell, draws any card pack and reveals the rest.
 */
#include "events/pass/PassItem.h"

#include "core/Core.h"
#include "core/reward/Bubbles.h"
#include "events/album/PasterReward.h"
#include "events/pass/VireoPass.h"

namespace vireo {
namespace {

constexpr float kRevealGap = 0.1f;
constexpr int kMostInOneRow = 5;
/// Of a chest, not counting its card pack.
constexpr int kMostRewards = 6;

// A single reward needs only the text; two to five share one row, and six or more take two.
Ref<ShowTextObj> CreateBubble(const List<RewardStep>& rewards, const Ref<Object>& parent) {
    if (rewards.Count() <= 1) return Instantiate<ShowTextObj>("UI/vireopass/showTextObj", parent);
    const bool twoRows = rewards.Count() > kMostInOneRow;
    const auto bubble = Instantiate<ShowBoxes>(twoRows ? "UI/vireopass/showBoxes2" : "UI/vireopass/showBoxes", parent);
    twoRows ? bubble->SetReward2(rewards) : bubble->SetReward(rewards);
    return bubble;
}

}  // namespace

DEFINE_COMPONENT(PassItem)
DEFINE_COMPONENT(RewardGet)

void PassItem::Init(Track track, const PassEntry& entry, int level) {
    m_track = track;
    m_rewordConfig = entry;
    m_index = level;
    if (!entry.rewards.empty()) ShowIcon();
    if (btnClaim) btnClaim->OnClick(this, &PassItem::OnClaim);
}

void PassItem::ShowIcon() {
    if (m_rewordConfig.kind > 0) {
        rewardIcon = Instantiate<RewardIcon>("UI/vireopass/rewardbox", this);
        rewardIcon->InitBox(m_rewordConfig.kind);
    } else {
        rewardIcon = RewardIcon::Create(m_rewordConfig.rewards[0], this);
    }
    rewardIcon->SetAsFirstSibling();
    rewardIcon->SetScale(1.25f);
    // An amount must stay clear of the claim button.
    const bool showsAmount = m_rewordConfig.kind <= 0 && cardPackIndex == 0;
    rewardIcon->SetLocalPosition({0, showsAmount ? 24 : 12});
}

void PassItem::SetCardPack(int packIndex) {
    // Set before ShowIcon runs again, which then places the icon at 12 instead of 24, as a pack
    // shows no amount.
    cardPackIndex = packIndex;
    // Index 1 gives `cardPack_1` and index 3 the type two values on, so the pack types must stay
    // consecutive.
    const RewardStep pack{static_cast<RewardType>(static_cast<int>(RewardType::cardPack_1) + packIndex - 1), 1};
    if (m_rewordConfig.kind > 0) return m_rewordConfig.rewards.push_back(pack);
    m_rewordConfig.rewards = {pack};
    rewardIcon->Destroy();
    ShowIcon();
    // Replaces the 1.25 that ShowIcon has just set.
    rewardIcon->SetScale(1.6f);
}

void PassItem::SetUnLock() {
    if (objLock) objLock->SetActive(false);
}

void PassItem::SetClaim(bool isClaim, bool isAction) {
    isUnlock = true;
    if (isClaim && btnClaim) btnClaim->SetActive(false);
    // A reached but unclaimed cell shows its button, so such a call needs `btnClaim` to be there.
    const Ref<Object> shown = isClaim ? spGou : Ref<Object>(btnClaim);
    shown->SetActive(true);
    if (isAction) Utils::PopScale(shown, 0, 1);
}

void PassItem::OnPointerDown(const PointerEvent&) {
    if (!isUnlock) m_pressing = Tween(this).Scale(0.92f, 0.1f);
}

void PassItem::OnPointerUp(const PointerEvent&) {
    // An unlocked cell starts no tween on a press and has nothing to undo.
    if (m_pressing == Tween()) return;
    // Killed before the scale is restored, or a tween still running would shrink the cell again.
    std::exchange(m_pressing, {}).Kill();
    SetScale(1);
}

void PassItem::OnPointerClick(const PointerEvent&) {
    // Cells with several rewards show their bubble even when unlocked. A single reward does so
    // only while locked, and a locked gold one without the pass asks for the offer instead.
    if (m_rewordConfig.rewards.Count() <= 1) {
        if (isUnlock) return;
        if (m_track == Track::Gold && !SaveManager::GetVireoData().buyGoldPass) {
            return Trigger(Event::ShowActiveGoldPass);
        }
    }
    if (!kuangObj) ShowBubble();
}

void PassItem::ShowBubble() {
    AudioManger::PlaySound("button");
    const Ref<ShowTextObj> bubble = CreateBubble(m_rewordConfig.rewards, Parent());
    kuangObj = bubble;
    bubble->ShowText("Collect more crowns to unlock this stage and get this reward!");

    const bool isGold = m_track == Track::Gold;
    // Cells low on the screen get their bubble above them, the others below. Gold bubbles shift
    // left and free ones right, and the corner chosen at the end points back to the cell.
    const bool above = WorldPosition().y < -1;
    // A bubble of four or five columns would reach past the screen's edge.
    const int count = m_rewordConfig.rewards.Count();
    // Five in one row, or seven and more in two, move out by 150; the other counts by 100.
    const float distance = count == kMostInOneRow || count > kMostRewards ? 150 : 100;
    bubble->SetLocalPosition(LocalPosition() + Vec2(isGold ? -distance : distance, above ? 140 : -140));
    if (above) {
        isGold ? bubble->RightDown() : bubble->LeftDown();
    } else {
        isGold ? bubble->RightUp() : bubble->LeftUp();
    }
}

void PassItem::OnClaim() {
    List<RewardStep> rewards = m_rewordConfig.rewards;
    // Works on a copy: the pack is drawn separately below, and the cell's own list keeps it for
    // the bubble.
    std::erase_if(rewards, [](const RewardStep& step) { return IsCardPack(step.type); });
    // A refused claim leaves the cell unchanged, with its button still showing.
    if (!SeasonPass::Claim(m_track, m_index, rewards)) return;

    SetClaim(true, true);
    if (m_track == Track::Free) {
        if (m_index > 0) AudioManger::PlaySound("ui_booster");
        Trigger(Event::AddProgress);
    }
    if (m_index == 0) After(0.8f, [] { Trigger(Event::GuidePassNext); });
    // The pack waits until the other rewards have come out: three of them take 0.3 s, so it opens
    // after 0.7 s.
    if (cardPackIndex > 0) {
        // Drawn with the claim, so that a kill before its popup loses none of it.
        ShowCardPackAfter(PasterManager::DrawPack(cardPackIndex),
                          kRevealGap * static_cast<float>(rewards.Count()) + 0.4f);
    }
    StartRoutine(Reveal(rewards));
}

// Takes the list by value, because the routine runs on after OnClaim's local list is gone.
Routine PassItem::Reveal(List<RewardStep> rewards) {
    AudioManger::PlaySound("reward2");
    for (int i = 0; i < rewards.Count(); ++i) {
        const auto icon = Instantiate<RewardGet>("UI/vireopass/rewardGet", this);
        icon->SetLocalPosition(RewardGet::GetPos(rewards.Count(), i));
        icon->Init(rewards[i]);
        co_await Wait(kRevealGap);
    }
}

/// Owned by the scene, so that the pack opens even when the screen has been closed meanwhile.
void PassItem::ShowCardPackAfter(DrawnPack pack, float seconds) const {
    // The screen is looked up now, and the cell itself is not captured, as it may be gone when the
    // time is up.
    CallAfter(SceneOwner(), seconds, [pack = std::move(pack), screen = GetComponentInParent<VireoPass>()]() mutable {
        // A screen that is hidden already is shown again by whatever covers it.
        const bool hides = screen && screen->IsActiveSelf();
        if (hides) screen->SetActive(false);
        const auto showAgain = [screen, hides](bool) {
            // Tested again, since the screen may have been closed while the pack was showing.
            if (hides && screen) screen->SetActive(true);
        };
        PasterReward::Show(std::move(pack), showAgain, Global().UIRoot2);
    });
}

std::string RewardGet::SpriteOf(const RewardStep& step) {
    constexpr const char* kFolder = "UI/vireopass/reward/";
    if (step.type == RewardType::Coin) return fmt::format("{}coins{}", kFolder, step.num);
    // Timed lives carry a negative amount: -30 names "heart30".
    if (step.type == RewardType::limitLife) return fmt::format("{}heart{}", kFolder, -step.num);
    if (!IsBooster(step.type)) return "";
    const char* unlimited = step.num <= 0 ? "unlimit_" : "";
    // For boosters too, zero or less means unlimited: an amount of -15 ends in "_unlimit_15", and
    // 2 ends in "_2".
    return fmt::format("{}tool{}_{}{}", kFolder, static_cast<int>(step.type), unlimited, std::abs(step.num));
}

Vec2 RewardGet::GetPos(int count, int index) {
    // Places stand 80 apart around the middle: three at -80, 0 and 80, two at -40 and 40.
    const auto inRow = [](int place, int places, float y) { return Vec2(80 * place - 40 * (places - 1), y); };
    if (count < 1 || count > kMostRewards) return {};
    if (count <= 3) return inRow(index, count, 80);
    // The lower row takes the odd one: five rewards stand as two above three.
    const int upper = count / 2;
    return index < upper ? inRow(index, upper, 100) : inRow(index - upper, count - upper, 70);
}

void RewardGet::Init(const RewardStep& step) {
    // A type without a picture keeps the template's sprite.
    if (const std::string sprite = SpriteOf(step); !sprite.empty()) m_iconImage->SetSprite(sprite);
    m_iconImage->SetNativeSize();
    Utils::PopScale(this, 0, 0.55f);
    Tween(this).Wait(0.7f).MoveBy({0, 70}, 0.5f).Fade(0, 0.3f).Delay(0.2f).ThenDestroy();
}

}  // namespace vireo
