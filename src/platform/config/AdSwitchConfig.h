#pragma once

#include "core/base/Singleton.h"
#include "platform/config/RemoteRecords.h"

namespace vireo {

/// Chooses, of the six served ad switches, the one that fits the player, and keeps it in "AdSwitchConfig.save" so that
/// the next launch has it before the network answers.
class AdSwitchConfig : public BaseSingelton<AdSwitchConfig> {
public:
    using Switch = std::optional<AdSwitchData>;

    std::string user_type = "install";
    Switch cur_ad_switch;
    // Empty until a fetch has brought them.
    Switch taichi_ad_switch_1;
    Switch taichi_ad_switch_2;
    Switch install_ad_switch;
    Switch smallR_ad_switch;
    Switch middleR_ad_switch;
    Switch bigR_ad_switch;

    /// Applies the saved switch, if there is one.
    void LoadGameData();
    /// Chooses and applies. When the fitting switch is empty, the values in force stay.
    void SetCurAdSwitch();
    /// Members that the text lacks are 0.
    static Switch JsonToData(std::string_view jsonStr);

private:
    const Switch& FittingSwitch() const;
    void SetCurAdData() const;
    void SaveData() const;
};

}  // namespace vireo
