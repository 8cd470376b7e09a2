#include "core/Core.h"
#include "core/reward/Unshown.h"
#include "engine/base/Strings.h"
#include "platform/analytics/OrvaneSdk.h"

namespace vireo {

/// A counter of the wallet's coins less those still to fly in, which rolls up when that changes.
class CoinBar : public Component {
    COMPONENT(CoinBar, Component, m_coinText, m_isAdapter)

    void Start() override {
        if (m_isAdapter && Screen::NarrowFactor() < 1) SetScale(Screen::NarrowFactor());
        curCoin = Shown();
        m_coinText->SetText(FormatCount(curCoin));
        Listen(this, Event::ChangeCoin, &CoinBar::OnChangeCoin);
    }

    void OnChangeCoin() {
        const int coins = Shown();
        // A grant announces itself twice; the second time must not cut its roll short.
        if (coins != curCoin || !m_roll.IsRunning()) RollTo(coins);
        OrvaneSdk::UserDataUpdata();
    }

    static int Shown() { return Unshown::Shown(HeldKind::Coins, SaveManager::GetWalletData().coin); }

    void RollTo(int coins) {
        m_roll.Cancel();
        m_coinText->SetText(FormatCount(coins));
        if (m_coinText->IsActive()) m_roll = StartRoutine(Utils::RollNumber(m_coinText, "{0}", curCoin, coins));
        curCoin = coins;
    }

    /// Hiding stops a roll halfway.
    void OnDisable() override {
        if (m_coinText && !m_coinText->text.empty()) m_coinText->SetText(FormatCount(curCoin));
    }

    Ref<Text> m_coinText;
    bool m_isAdapter = true;
    int curCoin = 0;
    Timer m_roll;
};
DEFINE_COMPONENT(CoinBar)

}  // namespace vireo
