#include "core/Core.h"

namespace vireo {

/// The badge that counts what waits for the player in the team's feed.
class TeamMessageTip : public Component {
    COMPONENT(TeamMessageTip, Component)

    void Start() override {
        numText = GetComponentInChildren<Text>();
        Listen(this, Event::TeamMessageTip, &TeamMessageTip::OnMessageTip);
    }

    void OnMessageTip(int count) {
        SetScale(count == 0 ? 0.f : 1.f);
        numText->SetText(count == 0 ? "" : std::to_string(count));
    }

    Ref<Text> numText;
};
DEFINE_COMPONENT(TeamMessageTip)

}  // namespace vireo
