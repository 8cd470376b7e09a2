/*
 * Runs the tree of objects under one root through the phases of a frame. New components wait in a
 * queue until StartComponents starts them and lists those that update; Update and LateUpdate walk
 * these lists, and RemoveDoomed takes out what was doomed meanwhile. A scene change waits too:
 * RequestScene only notes it, and LoadRequestedScene later copies the new scene, unloads the old
 * one and adopts the copy.
 */
#include "engine/scene/frame/Stage.h"

#include "engine/assets/Templates.h"
#include "engine/base/AppLocal.h"
#include "engine/base/FrameCosts.h"
#include "engine/scene/Screen.h"
#include "engine/scene/frame/Clockwork.h"

namespace vireo {

Stage::Stage()
    : m_root(MakeShownObject("")), m_sceneOwner(MakeShownObject("scene")), m_appOwner(MakeShownObject("app")) {
    m_root->SetSize(Screen::CanvasSize());
}

Stage::~Stage() = default;

Stage& Stage::Get() {
    return AppLocal<Stage>();
}

std::shared_ptr<Object> Stage::MakeShownObject(std::string name) {
    auto object = std::make_shared<Object>(std::move(name));
    object->m_active = true;
    return object;
}

void Stage::StartComponents() {
    // Both lists are swapped out before use, so what a callback adds while they run waits for the
    // next call; a listener here is thus called once.
    std::exchange(beforeStarts, {})();
    for (const Ref<Component>& ref : std::exchange(m_toStart, {})) {
        Component* component = ref.Get();
        if (!component) continue;
        component->m_queuedToStart = false;
        // One that stopped running while it waited is passed over, but with its queue flag cleared
        // it can be queued again.
        if (!component->m_running) continue;
        component->m_started = true;
        const ComponentClass& componentClass = component->GetClass();
        if (componentClass.updates) m_updating.push_back(ref);
        if (componentClass.lateUpdates) m_lateUpdating.push_back(ref);
        const CostStage cost("Start", componentClass.starts ? componentClass.name : "of the rest");
        Guarded([&] { component->Start(); });
    }
}

void Stage::RunEach(std::vector<Ref<Component>>& components, void (Component::*callback)()) {
    // Only dead components leave the list; one that is merely not running keeps its place and is
    // skipped.
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    for (const Ref<Component>& ref : components) {
        Component* component = ref.Get();
        if (component->m_running) Guarded([&] { (component->*callback)(); });
    }
}

void Stage::Update() {
    RunEach(m_updating, &Component::Update);
}

void Stage::LateUpdate() {
    RunEach(m_lateUpdating, &Component::LateUpdate);
}

void Stage::Doom(Object& object) {
    if (std::exchange(object.m_doomed, true)) return;
    m_doomed.push_back(&object);
}

void Stage::RemoveDoomed() {
    // Finishing a component may doom more, which lands in the emptied lists, so this repeats until
    // both stay empty.
    while (!m_doomed.empty() || !m_doomedComponents.empty()) {
        for (const Ref<Component>& ref : std::exchange(m_doomedComponents, {})) {
            if (!ref) continue;
            // Held because the erase below may drop the tree's reference before Detach is called.
            const auto component = Keep(ref.Get());
            component->Finish();
            std::erase(component->GetObject().m_components, component);
            component->Detach();
        }
        for (const Ref<Object>& object : std::exchange(m_doomed, {})) {
            if (object && object->m_parent) Remove(*object);
        }
    }
}

void Stage::Collect(const Object& object, std::vector<std::shared_ptr<Component>>& components) {
    components.insert(components.end(), object.m_components.begin(), object.m_components.end());
    for (const auto& child : object.m_children) Collect(*child, components);
}

void Stage::Detach(Object& object) {
    for (const auto& component : object.m_components) component->Detach();
    for (const auto& child : object.m_children) Detach(*child);
    object.Detach();
}

void Stage::Remove(Object& object) {
    // Hidden first, so that nothing that a callback creates in the dying tree wakes.
    std::vector<std::shared_ptr<Component>> components;
    object.MarkActive(false, components);
    components.clear();
    // Gathered after the hiding, so the list is the whole tree as it then stands. Every component
    // finishes before any is detached, so callbacks still find their neighbours.
    Collect(object, components);
    for (const auto& component : components) component->Finish();
    const auto held = object.LeaveParent();
    Detach(object);
}

void Stage::RequestScene(std::string name, Action onLoaded) {
    // A second request before the load replaces the first, along with its callback.
    m_requestedScene.emplace(std::move(name), std::move(onLoaded));
}

bool Stage::LoadRequestedScene() {
    if (!m_requestedScene) return false;
    const auto request = std::move(*m_requestedScene);
    // Cleared before anything runs: a scene that fails to copy is not tried again, and a request
    // made by a callback from here on is kept for the next call.
    m_requestedScene.reset();
    // A faulty scene is found out before the old one is given up.
    std::shared_ptr<Object> scene;
    if (!Guarded([&] { scene = Templates::Prototype("scenes/" + request.first).Copy(); })) return false;
    {
        const CostStage cost("unloading the scene");
        Unload(false);
    }
    m_sceneName = request.first;
    scene->m_place = {.sizeDelta = {}, .anchorMin = {0, 0}, .anchorMax = {1, 1}};
    m_scene = scene.get();
    const CostStage cost("waking the scene");
    m_root->Adopt(scene);
    // What outlives scenes, such as an advertisement, stays in front.
    scene->SetAsFirstSibling();
    if (request.second) Guarded(request.second);
    return true;
}

void Stage::Unload(bool persistentToo) {
    m_unloading = true;
    const auto isLeaving = [&](const auto& object) { return persistentToo || !object->m_persistent; };
    // Callbacks of the leaving objects may put new ones under the root, so this goes on until none
    // that must leave is left.
    while (std::any_of(m_root->m_children.begin(), m_root->m_children.end(), isLeaving)) {
        for (const auto& object : m_root->m_children) {
            if (isLeaving(object)) Doom(*object);
        }
        RemoveDoomed();
    }
    // Replaced before DropEnded, so that tasks owned by the old scene object can count as ended
    // when it sweeps.
    m_sceneOwner = MakeShownObject("scene");
    Scheduler::Get().DropEnded();
    m_unloading = false;
}

void Stage::KeepAcrossScenes(Object& object) {
    // Unload looks at the flag only on the root's own children, so the object has to become one.
    if (object.m_parent != m_root.get()) object.SetParent(m_root.get());
    object.m_persistent = true;
}

void Stage::TellAll(const std::function<void(Component&)>& tell) {
    std::vector<std::shared_ptr<Component>> components;
    Collect(*m_root, components);
    for (const auto& component : components) {
        // Checked at each one's turn, since an earlier callback may have hidden it; the list of
        // shared pointers keeps it alive until then.
        if (component->m_awake && component->IsActive()) Guarded([&] { tell(*component); });
    }
}

void Stage::AnnounceFocus(bool hasFocus) {
    TellAll([&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Stage::Quit() {
    TellAll([](Component& component) { component.OnApplicationQuit(); });
    // Comes after the whole tree was told, so each OnApplicationQuit runs before the unloading
    // starts.
    Unload(true);
    quitting();
}

void Stage::Abandon() {
    m_unloading = true;
    // Detached without Finish, which is what keeps the components' callbacks from running here.
    for (const auto& object : m_root->m_children) Detach(*object);
    m_sceneOwner->Detach();
    m_appOwner->Detach();
    Scheduler::Get().DropEnded();
    m_root->m_children.clear();
}

}  // namespace vireo
