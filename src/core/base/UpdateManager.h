#pragma once

#include "engine/scene/Component.h"

namespace vireo {

/// Something that `UpdateManager` steps. It must unregister before it ends.
struct IUpdatable {
    virtual void OnUpdate() = 0;
};

/// Steps the board's hundreds of pieces from one flat list, in the order they registered.
class UpdateManager : public Component {
    COMPONENT(UpdateManager, Component)

public:
    /// The level scene's dispatcher; tests false when there is none, as while that scene unloads.
    static Ref<UpdateManager> Instance();

    /// What registers during a walk is first stepped in the next frame.
    void Register(IUpdatable* updatable);
    /// Removes the first occurrence; it is not stepped again, even in the walk under way.
    void Unregister(IUpdatable* updatable);

private:
    void Awake() override;
    void Update() override;

    /// Null where one has left since the last walk.
    std::vector<IUpdatable*> m_updatables;
};

}  // namespace vireo
