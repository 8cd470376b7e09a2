#include "team/widgets/Requests.h"

namespace vireo {
namespace {

/// What the server answers a player who has done something too often in the last minute.
constexpr int kTooManyStatus = 429;

}  // namespace

/// Marks the object that stands for a running request.
class WebRequestInfo : public Component {
    COMPONENT(WebRequestInfo, Component)
};
DEFINE_COMPONENT(WebRequestInfo)

void ShowNetworkFailure() {
    Utils::ShowGuideTip(IsTooMany() ? "Too much at once! Please wait a minute and try again."
                                    : "Network request failed. Please try again later!");
}

bool IsTooMany() {
    return TeamManager::FailedStatus() == kTooManyStatus;
}

std::string ReasonOfRefusal(const std::string& body) {
    const Envelope reply(body);
    return !reply.HasData() && reply.IsRefusal() ? reply.Message() : std::string();
}

Ref<Object> LoadIndicator::Show(const Ref<Object>& parent) {
    Hide();
    return m_panel = Instantiate("team/LoadTeam", parent);
}

void LoadIndicator::Hide() {
    if (m_panel) m_panel->Destroy();
}

Action LoadIndicator::OnFailureHide() const {
    return [shown = *this]() mutable { shown.Hide(); };
}

Action LoadIndicator::OnFailureHideAndTell() const {
    return [shown = *this]() mutable {
        // Nobody is told about a screen that they have left.
        if (shown.m_panel) ShowNetworkFailure();
        shown.Hide();
    };
}

}  // namespace vireo
