#pragma once

#include "platform/services/Geolocation.h"
#include "platform/services/SocialLogin.h"
#include "platform/services/StoreReview.h"

namespace vireo {

/// Logs anybody in, and remembers that across launches. The setting "login.mode" may be "cancel" or "unavailable".
class LocalSocialLogin : public SocialLogin {
public:
    void Initialise(Action done, std::function<void(bool)> onHide) override;
    bool IsInitialised() const override { return m_initialised; }
    void ActivateApp() override;
    void LogIn(const List<std::string>& readPermissions, Action done) override;
    void LogOut() override;
    bool IsLoggedIn() const override;
    std::string UserId() const override;

private:
    bool m_initialised = false;
};

/// Shows nothing, as a store may. The setting "review.mode" may be "request-failure" or "launch-failure".
class LocalStoreReview : public StoreReview {
public:
    void RequestReviewFlow(Owner owner, std::function<void(ReviewError, const ReviewInfo&)> done) override;
    void LaunchReviewFlow(Owner owner, const ReviewInfo& info, std::function<void(ReviewError)> done) override;
};

/// Answers with the setting "geo.country", or else the device's region; fails while the device is offline.
class LocalGeolocation : public Geolocation {
public:
    void Locate(Owner owner, std::function<void(const HttpReply&)> done) override;
};

}  // namespace vireo
