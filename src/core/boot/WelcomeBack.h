#pragma once

#include <string>

namespace vireo {

/// Takes the social server's date of this launch, and queues the welcome-back gift for a player who has been away long
/// enough. Throws, having stored nothing, when the reply holds no date.
void GetNetDateAction(const std::string& reply);
/// A gift that an earlier launch queued and never opened comes again, whether or not the date arrives. One whose grant
/// a kill cut off is finished first, before anything else can change the saves that it was granted into.
void QueueOwedWelcomeGift();
/// Whether the popup's opening pays the gift: not when an earlier opening paid it, which a launch shows again until it
/// is claimed.
bool IsWelcomeGiftToPay();
/// Grants the gift as its popup opens, once even if a kill falls between the saves that it writes.
void GrantWelcomeGift(int tier);
/// The player has seen the gift and tapped Claim.
void WelcomeGiftClaimed();

}  // namespace vireo
