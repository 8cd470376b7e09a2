#pragma once

// What every screen needs that talks to the social server.

#include "core/Core.h"
#include "team/TeamManager.h"
#include "team/UserManager.h"
#include "team/client/Envelope.h"

namespace vireo {

/// A reply's callback that does nothing once the screen is gone.
template <class T, class Base>
TeamManager::OnReply BindReply(T* screen, void (Base::*method)(const std::string&)) {
    return [screen = Ref<T>(screen), method](const std::string& body) {
        if (screen) (screen.Get()->*method)(body);
    };
}

/// What the server sends in place of a record that it failed to find.
inline bool IsErrorBody(const std::string& body) {
    return body == "error";
}

/// Says that a request failed, or, in the callback of one that the server refused as one too many for the minute, to
/// wait a minute.
void ShowNetworkFailure();
/// In a failure's callback: the server refused the request as one too many for the minute.
bool IsTooMany();

/// The reason that the server gives the player inside an OK reply, such as a name that is taken or a message that
/// holds a line break; empty for any other reply.
std::string ReasonOfRefusal(const std::string& body);

/// A screen's loading indicator, of which there is at most one. It swallows the taps on its parent.
class LoadIndicator {
public:
    Ref<Object> Show(const Ref<Object>& parent);
    void Hide();

    /// Failure callbacks for the indicator now shown; they may outlive the screen.
    Action OnFailureHide() const;
    Action OnFailureHideAndTell() const;

private:
    Ref<Object> m_panel;
};

}  // namespace vireo
