#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"

namespace vireo {

enum class ReviewError { NoError, RequestFailed, LaunchFailed };

/// What a successful request gives, to launch the dialog with.
struct ReviewInfo {
    std::string ticket;
};

/// The store's in-app review dialog. Each step answers later, unless its owner has ended by then.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual void RequestReviewFlow(Owner owner, std::function<void(ReviewError, const ReviewInfo&)> done) = 0;
    virtual void LaunchReviewFlow(Owner owner, const ReviewInfo& info, std::function<void(ReviewError)> done) = 0;
};

}  // namespace vireo
