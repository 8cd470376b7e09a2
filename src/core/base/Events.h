#pragma once

#include <string>
#include <string_view>

#include "core/popup/PopUIData.h"
#include "engine/base/Math.h"

namespace vireo {

struct RewardConfig;

/// The name of an event of the bus, and the type of what it carries.
template <class Payload = void>
struct EventTag {
    std::string_view name;
};

/// Every event of the bus.
namespace Event {

// The wallet, lives and popups.
inline constexpr EventTag<> ChangeCoin{"ChangeCoin"};
inline constexpr EventTag<> OnUpdateLife{"OnUpdateLife"};
/// What a map button's counter holds back until its fly-in lands has changed (`reward/Unshown.h`).
inline constexpr EventTag<> ShownCountChanged{"ShownCountChanged"};
inline constexpr EventTag<> OnUpdateFreeLivesNum{"OnUpdateFreeLivesNum"};
inline constexpr EventTag<int> BuyToolAction{"BuyToolAction"};       ///< the booster's index
inline constexpr EventTag<RewardConfig> OnGetReward{"OnGetReward"};  ///< already granted; the map flies it in
inline constexpr EventTag<PopUIData::Condistion> UiPopEvent{"ui_pop_event"};
inline constexpr EventTag<> HideBtn{"HideBtn"};
inline constexpr EventTag<> CloseBlackLayer{"CloseBlackLayer"};
inline constexpr EventTag<std::string> DebugAddLog{"DEBUG_ADD_LOG"};  ///< the formatted line

// The board.
inline constexpr EventTag<> ResetStatus{"ResetStatus"};
inline constexpr EventTag<> ChangeColor{"ChangeColor"};
inline constexpr EventTag<> ChangeOvenOpenState{"ChangeOvenOpenState"};
inline constexpr EventTag<Vec2> ChangeFlyTarget{"ChangeFlyTarget"};  ///< the cell (r, c)
inline constexpr EventTag<Vec2> BoostClick{"BoostClick"};            ///< the cell (r, c)
inline constexpr EventTag<> HidePanel{"HidePanel"};
inline constexpr EventTag<> HideGameSceneArea{"HideGameSceneArea"};

// The map.
inline constexpr EventTag<int> RefreshBtn{"RefreshBtn"};  ///< the page
inline constexpr EventTag<int> PageToView{"PageToView"};  ///< the page
inline constexpr EventTag<bool> RefreshDot{"RefreshDot"};
inline constexpr EventTag<int> FlyLives{"FlyLives"};  ///< how many
inline constexpr EventTag<> StartButtonAction{"StartButtonAction"};
inline constexpr EventTag<> BuyGoodSuccess{"BuyGoodSuccess"};
inline constexpr EventTag<> UpdateShopVideo{"UpdateShopVideo"};
inline constexpr EventTag<> UpdataMainVideo{"UpdataMainVideo"};
inline constexpr EventTag<> HideSpecial{"HideSpecial"};

// Ads.
inline constexpr EventTag<std::string> VideoCallback{"VideoCallback"};  ///< "complete" or "fail"
inline constexpr EventTag<> VideoLoaded{"VideoLoaded"};
inline constexpr EventTag<> LoadHighVideo{"LOAD_HIGH_VIDEO"};
inline constexpr EventTag<> ShowBanner{"ShowBanner"};

// Teams.
inline constexpr EventTag<std::string> ChangeTeamLogo{"ChangeTeamLogo"};  ///< the logo's name
inline constexpr EventTag<> KickOutEvent{"KickOutEvent"};
inline constexpr EventTag<int> TeamMessageTip{"team_message_tip"};  ///< how many messages wait
/// A founding or join that a kill cut off from its reply has made the player a member after the map was entered.
inline constexpr EventTag<> JoinedTeamLate{"JoinedTeamLate"};

// Offers.
inline constexpr EventTag<> HideStarterBtn{"HideStarterBtn"};
inline constexpr EventTag<> ShowCouponTip{"ShowCouponTip"};
inline constexpr EventTag<int> ScrollDotIndex{"ScrollDotIndex"};  ///< the page
inline constexpr EventTag<int> UnlockNextStep{"UnlockNextStep"};  ///< the claimed step
inline constexpr EventTag<> BuyGrandpaPack{"buy_grandpa_pack"};
inline constexpr EventTag<> HidePackBtn{"hide_pack_btn"};
inline constexpr EventTag<> HidePiggyBtn{"hide_piggy_btn"};
inline constexpr EventTag<> UpdateBigcatchDot{"update_bigcatch_dot"};
inline constexpr EventTag<> UpdateCiclepackDot{"update_ciclepack_dot"};

// The season pass and the collections.
inline constexpr EventTag<> AddProgress{"AddProgress"};
inline constexpr EventTag<> BuyVireoPass{"BuyVireoPass"};
inline constexpr EventTag<> ShowActiveGoldPass{"ShowActiveGoldPass"};
inline constexpr EventTag<> GuidePassNext{"GuidePassNext"};
inline constexpr EventTag<> BookEnd{"BookEnd"};
inline constexpr EventTag<> ShowGuideTip{"ShowGuideTip"};
inline constexpr EventTag<> HideTip{"hide_tip"};
inline constexpr EventTag<> AddPasterNew{"add_paster_new"};
inline constexpr EventTag<> ChangePasterStar{"change_paster_star"};
inline constexpr EventTag<> ChangeAnimalDot{"change_animal_dot"};
inline constexpr EventTag<Vec2> GetAnimalScore{"get_animal_score"};  ///< the badge's world position

// Races, the duel and small events.
inline constexpr EventTag<> SkyRaceOver{"SkyRaceOver"};
inline constexpr EventTag<int> SkyRaceOwnRank{"SkyRaceOwnRank"};  ///< the player's place, from 0
inline constexpr EventTag<> SkyraceUpdateBtn{"skyrace_update_btn"};
inline constexpr EventTag<> PvpStartGame{"pvp_start_game"};
inline constexpr EventTag<> PvpUserAttact{"pvp_user_attact"};
inline constexpr EventTag<> GetCarnieLv{"get_carnie_lv"};
inline constexpr EventTag<> UpdateCardNum{"update_card_num"};
inline constexpr EventTag<> GetTaskOpen{"get_task_open"};

// Minigames.
inline constexpr EventTag<std::string> MergeAddItem{"merge_add_item"};            ///< the item's id
inline constexpr EventTag<std::string> CompleteOrderList{"complete_order_list"};  ///< the item's id
inline constexpr EventTag<int> OrderComplete{"order_complete"};                   ///< the order's index
inline constexpr EventTag<int> UnlockNewOrder{"unlock_new_order"};                ///< the kind
inline constexpr EventTag<> MergeSelectElement{"merge_select_element"};
inline constexpr EventTag<> MergeSelectElement2{"merge_select_element2"};
inline constexpr EventTag<> SaveMergeData{"save_merge_data"};
inline constexpr EventTag<> ChangeMergeBoxNum{"change_merge_box_num"};
inline constexpr EventTag<> ShowRefreshMergeShop{"show_refresh_merge_shop"};
inline constexpr EventTag<> IcecreamMergeShop{"icecream_merge_shop"};
inline constexpr EventTag<> ChangeIcecreamMilkNum{"change_icecream_milk_num"};

}  // namespace Event
}  // namespace vireo
