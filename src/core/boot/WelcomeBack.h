#pragma once

#include <string>

namespace vireo {

/// Takes the social server's date of this launch, and queues the welcome-back gift for a player who has been away long
/// enough. Throws, having stored nothing, when the reply holds no date.
void GetNetDateAction(const std::string& reply);
/// A gift that an earlier launch queued and never opened comes again, whether or not the date arrives.
void QueueOwedWelcomeGift();
/// Its popup has granted it.
void WelcomeGiftGranted();

}  // namespace vireo
