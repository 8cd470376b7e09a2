// The pass screen's header, and how pending crowns become levels and piggy coins.

#include "core/Core.h"
#include "engine/base/Strings.h"
#include "events/pass/VireoPass.h"
#include "platform/analytics/UserEventSdk.h"

namespace vireo {
namespace {

using namespace SeasonPass;

// Divides as floats, since 3 of 10 would be 0 in integers instead of 0.3. The whole must not be 0,
// and a part above it gives more than 1.
float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// For the rolling numbers.
std::string OutOf(int whole) {
    // The "{0}" is left in for the rolling number to fill: a whole of 10 gives "{0}/10".
    return "{0}/" + std::to_string(whole);
}

void Pulse(const Ref<Object>& object, Vec2 scale) {
    Tween(object).Scale(scale, 0.2f).Then().Scale(1, 0.2f);
}

}  // namespace

void VireoPass::ShowHeader() {
    // The level being worked for, not the one reached: passLv 4 shows 5. At the top ShowPiggy
    // hides it.
    textLv->SetText(passLv + 1);
    ShowExp();
    if (passLv >= kMaxLevel) ShowPiggy();
}

void VireoPass::ShowExp() {
    // A roll or tween still running would write over the values set below, so both are stopped
    // first.
    m_counting.Cancel();
    imgExpBar->KillTweens();
    textExp->SetText(FormatProgress(passExp, curExp));
    imgExpBar->SetFill(Share(passExp, curExp));
}

void VireoPass::ShowPiggy() {
    textLv->Parent()->SetActive(false);
    coinBg->SetActive(true);
    pigDetialObj->SetSprite(ziSprite2);
    pigJingduBg->SetActive(true);
    pigJingduBg->Child(0)->GetComponent<Image>()->SetFill(Share(pigCoin, kPiggyFull));
    pigJingduBg->GetComponentInChildren<Text>()->SetText(FormatProgress(pigCoin, kPiggyFull));
}

Routine VireoPass::ApplyCrowns() {
    m_touchPanel->SetActive(true);
    // With 6 crowns on a bar of 10, 3 pending ones make 9 and just move the bar, while 4 fill it
    // exactly and already gain a level.
    if (passExp + getExp < curExp) {
        if (getExp > 0) co_await AddCrowns();
    } else if (passLv < kMaxLevel) {
        co_await GainLevels();
    } else {
        co_await FeedPiggy();
    }
    // The guide comes after the crowns, since both scroll the list.
    if (isGuide) {
        co_await GuideTip();
    } else {
        m_touchPanel->SetActive(false);
    }
}

Routine VireoPass::AddCrowns() {
    co_await Wait(0.6f);
    // Needs the old passExp as its start, so it comes before the sum. The next line also zeroes
    // getExp, so that the crowns are not added again at the next opening: 6 and 3 become 9 and 0.
    RollBar(passExp, passExp + getExp, 0.8f);
    passExp += std::exchange(getExp, 0);
    SaveProgress();
}

Routine VireoPass::GainLevels() {
    co_await Wait(0.5f);
    int gained = 0;
    // With 6 on a bar of 10 and 30 pending, the first pass leaves 30 + 6 − 10 = 26. If the next
    // bar is 20, the 26 stay pending and fill it too, leaving 6, which KeepSurplus puts on the bar
    // after that, and the loop ends.
    while (passExp + getExp >= curExp) {
        ++gained;
        AudioManger::PlaySound("book2");
        getExp += passExp - curExp;
        RollBar(passExp, curExp, 0.6f);
        co_await Wait(0.7f);

        AudioManger::PlaySound("vireo3");
        // Crowns beyond the last level are dropped rather than fed to the piggy, which also ends
        // the loop.
        if (++passLv == kMaxLevel) getExp = 0;
        UserEventSdk::Event("VireoPass", "passLv", passLv);
        // Set before the celebration, which redraws the header at 0 of the new bar.
        curExp = passList.NeedAt(passLv);
        CelebrateFullBar(textLv->Parent());
        co_await Wait(0.4f);
        KeepSurplus();
    }
    Log::Info("upgrade lv {}", gained);
    co_await Wait(0.5f);
    co_await ShowLevelsGained(gained);
}

Routine VireoPass::ShowLevelsGained(int gained) {
    ShowMarker(false);
    co_await Wait(0.5f);

    Tween(scrollRect->content).MoveAnchoredY(ScrollFor(passLv), 0.8f);
    // Fills the rows just gained: with passLv 7 and 2 gained, indexes 6 and 5, which are levels 7
    // and 6.
    for (int k = 1; k <= gained; ++k) Tween(passPanelItems[passLv - k]->Find<Image>("jindubg/jindu")).FillTo(1, 0.5f);
    // Until here the record has the old level with its crowns still pending, so a screen closed
    // earlier plays the gain again at its next opening. It must also come before the cells offer
    // their claims.
    SaveProgress();
    co_await Wait(1);

    // Moved while it is faded out, so the marker is not seen jumping to its new row.
    PlaceMarker();
    const bool atTop = passLv == kMaxLevel;
    if (!atTop) ShowMarker(true);
    // Not a step of the routine: the screen takes taps again, and may be hidden meanwhile.
    After(atTop ? 0 : 0.5f, [this, gained] {
        for (int k = 0; k < gained; ++k) ShowReached(passLv - k, true);
    });
}

Routine VireoPass::FeedPiggy() {
    co_await Wait(0.6f);
    // One bar is fed in each run: 4 on the bar and 27 pending leave 27 + 4 − 10 = 21, which still
    // exceeds the bar of 10 and stays pending.
    getExp += passExp - curExp;
    RollBar(passExp, curExp, 0.8f);
    co_await Wait(0.9f);

    CelebrateFullBar(coinBg);
    co_await Wait(0.5f);
    KeepSurplus();
    co_await Wait(0.6f);

    const int before = std::exchange(pigCoin, pigCoin + kCoinsPerPiggyStep);
    // The coins have no limit but the bar has: 400 fill 0.08 of it, and anything from 5000 on
    // fills it whole.
    Tween(pigJingduBg->Child(0)).FillTo(Clamp01(Share(pigCoin, kPiggyFull)), 0.8f);
    StartRoutine(Utils::RollNumber(pigJingduBg->GetComponentInChildren<Text>(), OutOf(kPiggyFull), before, pigCoin));
    SaveProgress();
}

void VireoPass::RollBar(int from, int to, float seconds) {
    Tween(imgExpBar).FillTo(Share(to, curExp), seconds);
    m_counting = StartRoutine(Utils::RollNumber2(textExp, OutOf(curExp), from, to));
}

// Clears passExp, so the caller must have moved any surplus into getExp beforehand.
void VireoPass::CelebrateFullBar(const Ref<Object>& badge) {
    Instantiate("UI/vireopass/VireoPassUI", imgExpBar->Parent());
    Pulse(textExp, Vec2(1.2f));
    Pulse(badge, {1.1f, 1.3f});
    passExp = 0;
    ShowHeader();
}

/// A surplus that would fill the new bar stays pending.
void VireoPass::KeepSurplus() {
    if (getExp >= curExp) return;
    passExp = std::exchange(getExp, 0);
    RollBar(0, passExp, 0.6f);
}

void VireoPass::ShowMarker(bool shown) {
    AudioManger::PlaySound("book3");
    const float to = shown ? 1 : 0;
    Tween(lineObj1).ScaleX(to, 0.5f).On(lineObj2).ScaleX(to, 0.5f).On(guangObj).Fade(to, 0.5f);
}

void VireoPass::SaveProgress() const {
    VireoData& pass = SaveManager::GetVireoData();
    pass.passLv = passLv;
    pass.passExp = passExp;
    pass.getExp = getExp;
    pass.pigCoin = pigCoin;
}

}  // namespace vireo
