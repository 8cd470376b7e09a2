/*
 * Offers functions that create objects and reach the current scene. Each way of creating ends in
 * `Add`, which hands a finished object to a live parent; templates and live models are first
 * duplicated in `AddCopy`. The functions in `Scene` pass their work to the `Stage`.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Templates.h"
#include "engine/base/FrameCosts.h"
#include "engine/scene/BeforeStarts.h"
#include "engine/scene/frame/Stage.h"

namespace vireo {
namespace {

Ref<Object> Add(std::shared_ptr<Object> object, const Ref<Object>& parent) {
    if (!parent) throw Error("{} has no parent to be created under", object->Name());
    // Taken before the move empties `object`. From then on the parent's list owns it and the
    // caller holds only a checked handle.
    const Ref<Object> ref = object.get();
    parent->Adopt(std::move(object));
    return ref;
}

Ref<Object> AddCopy(const Object& original, const Ref<Object>& parent) {
    std::shared_ptr<Object> copy;
    {
        // The inner block ends this cost stage before the one for waking begins, so the two are
        // counted apart.
        const CostStage cost("copying templates");
        copy = original.Copy();
    }
    // Renamed before `Add`, so callbacks that run on waking already see the final name: a copy of
    // "StartLayer" is "StartLayer(Clone)".
    copy->SetName(original.Name() + "(Clone)");
    const CostStage cost("waking copies");
    return Add(std::move(copy), parent);
}

}  // namespace

Ref<Object> Instantiate(std::string_view path, const Ref<Object>& parent) {
    return AddCopy(Templates::Prototype(path), parent);
}

Ref<Object> Instantiate(std::string_view path) {
    return Instantiate(path, Scene::Root());
}

Ref<Object> Clone(const Ref<Object>& original, const Ref<Object>& parent) {
    // Dereferencing a dead or empty `original` throws before anything is copied.
    return AddCopy(*original, parent);
}

Ref<Object> CreateObject(std::string name, const Ref<Object>& parent) {
    return Add(std::make_shared<Object>(std::move(name)), parent);
}

Ref<Object> CreateObject(std::string name) {
    return CreateObject(std::move(name), Scene::Root());
}

void ThrowMissingComponent(const Ref<Object>& object, const ComponentClass& wanted) {
    throw Error("{} has no {}", object->Path(), wanted.name);
}

void CallBeforeStarts(Owner owner, Action call) {
    Stage::Get().beforeStarts.Add(std::move(owner), std::move(call));
}

namespace Scene {

void Load(std::string name, Action onLoaded) {
    Stage::Get().RequestScene(std::move(name), std::move(onLoaded));
}

const std::string& Name() {
    return Stage::Get().SceneName();
}

bool IsUnloading() {
    return Stage::Get().IsUnloading();
}

Ref<Object> Find(std::string_view path) {
    // The scene's own object is searched first, so its match wins over one found from the root.
    // Without a scene object only the root is searched.
    const Ref<Object> scene = Stage::Get().SceneObject();
    const Ref<Object> found = scene ? scene->Find(path) : nullptr;
    return found ? found : Root()->Find(path);
}

Ref<Object> Root() {
    return &Stage::Get().Root();
}

void KeepAcrossScenes(const Ref<Object>& object) {
    Stage::Get().KeepAcrossScenes(*object);
}

Signal<>& Quitting() {
    return Stage::Get().quitting;
}

}  // namespace Scene
}  // namespace vireo
