#pragma once

#include "core/save/OwedRecord.h"

namespace vireo {

/// The reward of a rewarded video by kind, paid with the video's count in the frame that the video ends. A screen
/// names its kinds' payees once, for its video's play entry, in a constant of its own:
///
///     const VideoReward kShopCoins{"shop_coin", ShopCoinsPayees};
///     m_videoBtn->reward = [] { return Owed::Amounts{{"coins", 100}}; };
///
/// and its `VideoButton` pays what `reward` gives as the video ends.
class VideoReward {
public:
    VideoReward(std::string_view entry, std::function<Owed::Payees()> payees);

    /// Pays `amounts` with the video's count in the main save, through the payees of the entry's `VideoReward`.
    static void Pay(std::string_view entry, const Owed::Amounts& amounts);
    /// What older code left owed of a video's reward in the owed record. At a map entry.
    static void PayOwed();
};

}  // namespace vireo
