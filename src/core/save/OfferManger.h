#pragma once

#include "core/base/Singleton.h"
#include "core/save/SaveData.h"

namespace vireo {

/// A list of offer countdowns inside the main save.
class OfferManger : public BaseSingelton<OfferManger> {
public:
    using OfferType = vireo::OfferType;

    OfferManger();

    void AddOffer(const OfferCountdown& countdown);
    void RemoveOffer(const OfferCountdown& countdown);

    List<OfferCountdown>& offerDict;
};

}  // namespace vireo
