#pragma once

#include "core/save/OwedRecord.h"

namespace vireo {

/// The reward of a rewarded video that changes saves besides the main one, such as a wait in "VideoConfig.save" or the
/// rescue's count of coins. It is paid with the video's count through the owed record, so that a kill between any two
/// of its writes neither loses nor doubles any of it; what a kill cut off is paid at the next map entry. A screen names
/// its kinds' payees once, for its video's play entry, in a constant of its own:
///
///     const VideoReward kShopCoins{"shop_coin", ShopCoinsPayment};
///     m_videoBtn->reward = [] { return Owed::Amounts{{"coins", 100}}; };
///
/// and its `VideoButton` pays what `reward` gives as the video ends.
class VideoReward {
public:
    /// `payment` gives the payees of every kind that the entry's videos pay, and writes at once what they left
    /// unwritten, besides the main save.
    VideoReward(std::string_view entry, std::function<Owed::Payment()> payment);

    /// Pays `amounts` with the video's count in the main save, through the payees of the entry's `VideoReward`.
    static void Pay(std::string_view entry, Owed::Amounts amounts);
    /// What a kill cut off of any video's payment. Early at a map entry, before other payments change the same saves.
    static void PayOwed();
};

}  // namespace vireo
