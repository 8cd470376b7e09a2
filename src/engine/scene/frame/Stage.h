#pragma once

#include "engine/scene/Component.h"

namespace vireo {

/// Owns the scene's tree and runs its components' callbacks. Game code reaches it through Scene.h.
class Stage {
public:
    Stage();
    ~Stage();
    static Stage& Get();

    // The phases of a frame, in order.
    void StartComponents();
    void Update();
    void LateUpdate();
    void RemoveDoomed();
    /// True when the scene was replaced.
    bool LoadRequestedScene();

    void AnnounceFocus(bool hasFocus);
    /// Tells every component, and then destroys them all.
    void Quit();
    /// Drops everything without a callback, as if the process had died.
    void Abandon();

    void Doom(Object& object);
    void Doom(Component& component) { m_doomedComponents.push_back(&component); }
    void QueueToStart(Component& component) { m_toStart.push_back(&component); }
    void RequestScene(std::string name, Action onLoaded);
    void KeepAcrossScenes(Object& object);

    Object& Root() { return *m_root; }
    /// The object made from the scene's template.
    Ref<Object> SceneObject() const { return m_scene; }
    Owner SceneOwner() const { return m_sceneOwner.get(); }
    Owner AppOwner() const { return m_appOwner.get(); }
    const std::string& SceneName() const { return m_sceneName; }
    bool IsUnloading() const { return m_unloading; }

    Signal<> beforeStarts;
    Signal<> quitting;

private:
    static std::shared_ptr<Object> MakeShownObject(std::string name);
    static void RunEach(std::vector<Ref<Component>>& components, void (Component::*callback)());
    static void Collect(const Object& object, std::vector<std::shared_ptr<Component>>& components);
    static void Detach(Object& object);
    void Remove(Object& object);
    void Unload(bool persistentToo);
    void TellAll(const std::function<void(Component&)>& tell);

    std::shared_ptr<Object> m_root, m_sceneOwner, m_appOwner;
    Ref<Object> m_scene;
    std::string m_sceneName;
    std::optional<std::pair<std::string, Action>> m_requestedScene;
    std::vector<Ref<Component>> m_toStart, m_updating, m_lateUpdating, m_doomedComponents;
    std::vector<Ref<Object>> m_doomed;
    bool m_unloading = false;
};

}  // namespace vireo
