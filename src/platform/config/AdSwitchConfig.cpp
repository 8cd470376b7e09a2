/*
 * Picks one ad switch by user type, spending level and game level, then copies its values over
 * those in `RemoteConfigData` and saves it. A launch takes the same path from the saved file,
 * without choosing. Both end in `SetCurAdData`, which requires `cur_ad_switch` to be set, so each
 * makes sure of that first.
 */
#include "platform/config/AdSwitchConfig.h"

#include "core/save/RmbUserManager.h"
#include "core/save/SaveManager.h"
#include "engine/base/Required.h"
#include "engine/io/SaveFile.h"
#include "platform/config/RemoteConfigData.h"
#include "platform/config/RemoteJson.h"

namespace vireo {
namespace {

constexpr int kLastEarlyLevel = 300;

const SaveFile<AdSwitchData> kSwitchSave{"AdSwitchConfig.save"};

}  // namespace

void AdSwitchConfig::LoadGameData() {
    if (kSwitchSave.IsNew()) return;
    cur_ad_switch = *kSwitchSave;
    SetCurAdData();
}

void AdSwitchConfig::SetCurAdSwitch() {
    cur_ad_switch = FittingSwitch();
    if (cur_ad_switch) SetCurAdData();
}

AdSwitchConfig::Switch AdSwitchConfig::JsonToData(std::string_view jsonStr) {
    return ReadRemoteJson<AdSwitchData>(jsonStr);
}

const AdSwitchConfig::Switch& AdSwitchConfig::FittingSwitch() const {
    if (SaveManager::GetSingleData().user_type != "taichi") return install_ad_switch;
    switch (RmbUserManager::Instance().rmbLevel) {
        case RmbUserManager::smallR: return smallR_ad_switch;
        case RmbUserManager::middleR: return middleR_ad_switch;
        case RmbUserManager::bigR: return bigR_ad_switch;
        default:
            // Level 300 still gets the first switch, level 301 the second.
            return SaveManager::GetWalletData().curLevel <= kLastEarlyLevel ? taichi_ad_switch_1 : taichi_ad_switch_2;
    }
}

void AdSwitchConfig::SetCurAdData() const {
    // The cast limits the copy to the `AdValues` part: the other remote numbers stay, and
    // `user_type` is not copied.
    static_cast<AdValues&>(RemoteConfigData::Instance()) = Required(cur_ad_switch, "the ad switch");
    SaveData();
}

void AdSwitchConfig::SaveData() const {
    *kSwitchSave = Required(cur_ad_switch, "the ad switch");
    // Even as it was at first: a launch takes the switch from the file only when there is one.
    kSwitchSave.Save();
}

}  // namespace vireo
