#pragma once

#include <string>

#include "engine/base/Containers.h"
#include "engine/scene/Signal.h"

namespace vireo {

/// The social network's account service. Handlers run later, on the main thread.
class SocialLogin {
public:
    virtual ~SocialLogin() = default;

    /// `done` runs whether or not it worked.
    virtual void Initialise(Action done, std::function<void(bool isGameShown)> onHide) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void ActivateApp() = 0;

    /// `done` also runs after a cancelled or failed attempt.
    virtual void LogIn(const List<std::string>& readPermissions, Action done) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string UserId() const = 0;
};

}  // namespace vireo
