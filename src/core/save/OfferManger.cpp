/*
 * Works on the main save's own offer list through a reference bound at construction, creating the
 * list when the save has none; an entry to remove is matched by all its members.
 */
#include "core/save/OfferManger.h"

#include "core/save/SaveManager.h"

namespace vireo {
namespace {

List<OfferCountdown>& SavedOffers() {
    auto& offers = SaveManager::GetSingleData().offerDict;
    return offers ? *offers : offers.emplace();
}

}  // namespace

OfferManger::OfferManger() : offerDict(SavedOffers()) {}

void OfferManger::AddOffer(const OfferCountdown& countdown) {
    offerDict.push_back(countdown);
}

void OfferManger::RemoveOffer(const OfferCountdown& countdown) {
    offerDict.Remove(countdown);
}

}  // namespace vireo
