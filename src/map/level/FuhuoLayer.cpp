/*
 * Fills and slides in the revive screen, then turns a payment, a watched video or a refusal into
 * one of three stored actions. SetFuhuoNum chooses the price and boosters by the number of paid
 * revives; Start passes the same number to the pack panel, so it has to be set before Start. The
 * ways out meet in Leave, where isClosing lets the first outcome through and drops later ones.
 */
#include "map/level/FuhuoLayer.h"

#include "core/Core.h"
#include "engine/base/Strings.h"
#include "map/shop/ShopLayer.h"
#include "offers/level/RevivePackPanel.h"
#include "platform/ads/VideoButton.h"
#include "platform/analytics/UserEventSdk.h"
#include "platform/config/RemoteConfigData.h"

namespace vireo {
namespace {

// The values index iconSps, so their order must match that list; NoIcon is no index and has to be
// sorted out first.
enum Icon { NoIcon = -1, Rocket, Tnt, Lightball };

struct Offer {
    int price;
    Icon first, second;
};

/// By the number of paid revives so far.
constexpr Array<Offer, 5> kOffers{{
    {900, NoIcon, NoIcon},
    {1900, NoIcon, Rocket},
    {2900, Rocket, Tnt},
    {3900, Tnt, Lightball},
    {4900, Lightball, Lightball},
}};

/// From so many failures on a revive brings more moves, and more again with each of the next four.
constexpr int kBonusFailures = 4;
constexpr int kLargestBonus = 4;
constexpr float kRoomForPacks = 170;

}  // namespace

DEFINE_COMPONENT(FuhuoLayer)

void FuhuoLayer::Init(Action paidRevive, Action videoRevive, Action giveUp) {
    callBack = std::move(paidRevive);
    videoCallBack = std::move(videoRevive);
    closeCallBack = std::move(giveUp);
}

// Meant for one call per screen, since OfferVideo adds a listener to the video button each time.
void FuhuoLayer::SetFuhuoNum(int fuhuoNum, int videoNum) {
    m_fuhuoNum = fuhuoNum;
    // The count is the row of kOffers, 0 to 4: after two paid revives the price is 2900.
    textPrice->SetText(FormatCount(kOffers[m_fuhuoNum].price));
    OfferVideo(videoNum);
    ShowBoosters();
    ShowFailureBonus();
}

void FuhuoLayer::Start() {
    m_playBtn->OnClick(this, &FuhuoLayer::OnPlayOnClick);
    m_closeBtn->OnClick(this, &FuhuoLayer::OnCloseClick);
    bg->SetScale(scale);
    InitRevivePack();
    // Keeps the height that InitRevivePack has just set and moves the panel one canvas width
    // aside, from where it slides to x = 0.
    bg->SetAnchoredPosition({Screen::CanvasSize().x, bg->AnchoredPosition().y});
    Tween(bg).MoveAnchoredX(0, 0.6f).Eased(Ease::OutBack, 0.8f);
    Listen(this, Event::BuyVireoPass, &FuhuoLayer::OnBuyVireoPass);
}

void FuhuoLayer::InitRevivePack() {
    Instantiate<RevivePackPanel>("UI/NewView/RevivePackPanel", bg)->SetFunhuoNum(m_fuhuoNum);
    bg->SetAnchoredPosition(bg->AnchoredPosition() + Vec2(0, kRoomForPacks * scale));
}

void FuhuoLayer::OfferVideo(int videoNum) {
    const RemoteConfigData& remote = RemoteConfigData::Instance();
    Log::Info("video revives today: {} of {}", SaveManager::GetSingleData().video_fuhuo_accumulate_num,
              remote.fuhuo_video_day_limit_num);
    // The level must be above the configured one, not equal to it. Without a video its button goes
    // and the paid one moves to the middle.
    if (remote.IsOpenRewardAds() && Global().curLevel > remote.ad_video_fuhuo_lv && remote.IsFuhuoRewardAds(videoNum))
        return m_freeBtn->GetComponent<VideoButton>()->completeAction.Add(this, &FuhuoLayer::OnFreeClick);
    m_freeBtn->Parent()->SetActive(false);
    m_playBtn->Parent()->SetLocalPosition({0, -268});
}

void FuhuoLayer::ShowBoosters() {
    const auto show = [this](Icon icon, const Ref<Image>& image, const Ref<Object>& plus, float rowScale) {
        if (icon == NoIcon) return;
        image->SetSprite(iconSps[icon]);
        image->SetActive(true);
        plus->SetActive(true);
        image->Parent()->SetScale(rowScale);
    };
    // After one paid revive the row holds just a Rocket, in the third image. With two boosters the
    // first is shown last, so that its smaller 0.75 is what remains on a parent that both images
    // share.
    show(kOffers[m_fuhuoNum].second, m_iconImage3, m_jiaObj2, 0.9f);
    show(kOffers[m_fuhuoNum].first, m_iconImage1, m_jiaObj1, 0.75f);
}

void FuhuoLayer::ShowFailureBonus() {
    const int failures = SaveManager::GetGameProgress().levelFailCount;
    // The configured threshold can raise the start of the bonus but not bring it below four, which
    // keeps the bonus from going negative.
    if (failures < std::max(RemoteConfigData::Instance().fail_max_num, kBonusFailures)) return;
    Log::Info("levelFailCount {}", failures);
    img_addnum->SetSprite(sp_addnum);
    // Six failures give 2 and so the badge sprite 3; from eight on it stays at 4 and sprite 5.
    const int bonus = std::min(failures - kBonusFailures, kLargestBonus);
    if (m_fuhuoNum > 0) return m_iconImage2->SetSprite(addStepSps[bonus + 1]);
    After(0.5f, [this, bonus] { FailAddStepAnimation(bonus); });
}

/// The bonus lands on the badge.
void FuhuoLayer::FailAddStepAnimation(int bonus) {
    const Ref<Image> extra = Clone<Image>(m_iconImage2, this);
    extra->SetLocalPosition({0, 350});
    extra->SetSprite(addStepSps[bonus]);
    Utils::PopScale(extra, 0, 0.85f);
    // The badge's place is read when the flight begins, not when it is scheduled, as the panel may
    // still be sliding in. Waiting and flying take 0.5 s each, so the badge changes as the copy
    // arrives.
    After(0.5f, [this, extra] { Tween(extra).MoveWorld(m_iconImage2->WorldPosition(), 0.5f).ThenDestroy(); });
    After(1, [this, bonus] { m_iconImage2->SetSprite(addStepSps[bonus + 1]); });
}

void FuhuoLayer::OnPlayOnClick() {
    // isClosing is tested before the payment, so a tap after the outcome is decided costs nothing.
    if (!isClosing && PayOrOpenShop(*this, kOffers[m_fuhuoNum].price, "fuhuo")) Leave(callBack);
}

void FuhuoLayer::OnFreeClick() {
    AudioManger::PlayButtonSound();
    UserEventSdk::Event("video_fuhuo3Step", "level", Global().curLevel);
    ++SaveManager::GetSingleData().video_fuhuo_accumulate_num;
    Leave(videoCallBack);
}

void FuhuoLayer::OnBuyVireoPass() {
    // Buying the pass counts as the paid revive, without the price being charged here.
    Leave(callBack);
}

void FuhuoLayer::OnCloseClick() {
    AudioManger::PlayButtonSound();
    if (!WarnOnce()) Leave(closeCallBack);
}

void FuhuoLayer::ShowVireoPass() {
    AudioManger::PlayButtonSound();
    OpenOver("UI/vireopass/BuyPassLayer", Global().UIRoot2);
}

void FuhuoLayer::Leave(const Action& outcome) {
    if (std::exchange(isClosing, true)) return;
    Destroy();
    if (outcome) outcome();
}

}  // namespace vireo
