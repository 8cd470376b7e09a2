#pragma once

#include "engine/scene/Component.h"
#include "minigames/merge/MergeData.h"

namespace vireo {

/// On a button: opens the popup with an item's whole chain.
class ShowMergeDetail : public Component {
    COMPONENT(ShowMergeDetail, Component)

public:
    void SetInfo(MergeId id) { m_id = id; }

private:
    void Start() override;
    void OnShowLayer();

    MergeId m_id;
};

}  // namespace vireo
