#pragma once

#include "core/popup/UIPopManager.h"
#include "core/reward/Reward.h"
#include "core/save/RmbUserManager.h"
#include "offers/PackManager.h"
#include "support/UiTest.h"

namespace vireo {

/// The offers' screens without the map. The clock starts on Wednesday 2026-03-04 at 10:00.
class OfferTest : public UiTest {
protected:
    static WalletData& Wallet() { return SaveManager::GetWalletData(); }
    static GameProgress& Progress() { return SaveManager::GetGameProgress(); }
    static PackData& Packs() { return PackManager::GetPackData(); }
    static void SetSpendingTier(int tier) { RmbUserManager::Instance().rmbLevel = RmbUserManager::RmbLevel(tier); }
    /// Beyond those of a new player.
    static int CoinsGained() { return Wallet().coin - WalletData().coin; }

    void SetClock(std::string_view moment) { driver.SetClock(DateTime::Parse(moment)); }

    Ref<Object> Open(std::string_view path) {
        const Ref<Object> screen = Instantiate(path, Global().UIRoot);
        Pass(0.4);
        return screen;
    }

    void CloseAll() {
        Global().UIRoot->DestroyChildren();
        Step();
    }

    /// Two clicks within one frame, before the first can have taken the button away.
    void DoubleTap(const Ref<Object>& button) {
        for (int tap = 0; tap < 2; ++tap) button->GetComponent<Button>()->clicked();
        Step();
    }
};

}  // namespace vireo
