// The coins that fly from the feed's rows to the team page's own coin bar.

#include "engine/base/Strings.h"
#include "team/page/TeamControl.h"

namespace vireo {
namespace {

constexpr float kFirstCoinDelay = 0.02f;
constexpr float kCoinGap = 0.03f;
/// In world units.
constexpr float kScatter = 0.2f;

// Starts at alpha 0, so that nothing shows while its tween waits out the delay before fading it
// in.
Ref<CanvasGroup> CreateUnseen(std::string_view path, const Ref<Object>& parent, Vec2 position) {
    const Ref<CanvasGroup> group = Instantiate(path, parent)->GetOrAddComponent<CanvasGroup>();
    group->alpha = 0;
    group->SetWorldPosition(position);
    return group;
}

void FloatAmount(Vec2 from, int amount) {
    const Ref<CanvasGroup> label = CreateUnseen("game_prefabs/coinText", Global().UIRoot2, from);
    label->GetComponentInChildren<Text>()->SetText("+" + FormatCount(amount));
    label->SetScale(0.5f);
    Tween rise(label);
    rise.Wait(kFirstCoinDelay).Scale(0.9f, 0.4f).Fade(1, 0.4f).Fade(0, 0.4f).Delay(0.8f);
    rise.MoveBy({0, 60}, 1.2f).ThenDestroy();
}

}  // namespace

// The first coin carries the whole amount and brings the title back when its flight completes, so
// coins must be at least 1. With 150 in the wallet, 20 of them new, the bar reads 130 until that
// coin lands, then 150.
void TeamControl::FlyCoin(Vec2 from, int amount, int coins) {
    ShowCoinBar();
    CountCoinsInFlight(amount);
    FloatAmount(from, amount);
    for (int i = 0; i < coins; ++i) {
        const Vec2 scatter(Decor::Range(-kScatter, kScatter), Decor::Range(-kScatter, kScatter));
        // Coins 0, 1 and 2 wait 0.02, 0.05 and 0.08 seconds.
        const float delay = kFirstCoinDelay + kCoinGap * static_cast<float>(i);
        Tween flight = LaunchCoin(coins > 1 ? from + scatter : from, delay, i == 0 ? amount : 0);
        if (i == 0) flight.OnComplete([this] { ShowTitle(); });
    }
}

Tween TeamControl::LaunchCoin(Vec2 from, float delay, int amount) {
    const Vec2 bar = m_coinIcon->WorldPosition();
    Tween flight(CreateUnseen("game_prefabs/coin", Global().UIRoot, from));
    flight.OwnedBy(this).Wait(delay).Fade(1, 0.1f).Then();
    flight.MoveWorld(bar, 1).Eased(Ease::InBack).Scale(0.8f, 0.5f).Delay(0.5f);
    flight.Call([this, bar, amount] {
        Instantiate("game_prefabs/CoinCollect", Global().UIRoot)->SetWorldPosition(bar);
        CountCoinsInFlight(-amount);
    });
    return flight.Fade(0, 0.1f).Wait(0.3f).ThenDestroy();
}

// Takes a plus at launch and a minus on landing. The wallet holds the coins before they fly, so
// the sum still in the air is subtracted; overlapping flights add up.
void TeamControl::CountCoinsInFlight(int change) {
    m_coinsInFlight += change;
    m_coinText->SetText(FormatCount(SaveManager::GetWalletData().coin - m_coinsInFlight));
}

void TeamControl::ShowCoinBar() {
    ++flyCount;
    m_coinBar->SetActive(true);
    m_titleObj->SetActive(false);
}

void TeamControl::ShowTitle() {
    // With two overlapping flights the count is 2, so the first to end leaves the bar up.
    if (--flyCount > 0) return;
    m_coinBar->SetActive(false);
    m_titleObj->SetActive(true);
}

}  // namespace vireo
