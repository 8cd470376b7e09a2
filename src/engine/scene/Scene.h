#pragma once

#include "engine/scene/Component.h"

namespace vireo {

/// Makes a copy of the template at `path` ("UI/layer/StartLayer") the last child of `parent`, or a top object of the
/// scene when none is given. Throws when the template is missing or faulty, or the parent is dead.
Ref<Object> Instantiate(std::string_view path, const Ref<Object>& parent);
Ref<Object> Instantiate(std::string_view path);
/// The same from a live object, such as a hidden model inside a screen; the copy is hidden if the model is.
Ref<Object> Clone(const Ref<Object>& original, const Ref<Object>& parent);
/// An object without components.
Ref<Object> CreateObject(std::string name, const Ref<Object>& parent);
Ref<Object> CreateObject(std::string name);

[[noreturn]] void ThrowMissingComponent(const Ref<Object>& object, const ComponentClass& wanted);

/// Throws when the object has no `T`.
template <class T>
Ref<T> RequireComponent(const Ref<Object>& object) {
    const Ref<T> component = object->GetComponent<T>();
    if (!component) ThrowMissingComponent(object, T::Class());
    return component;
}

/// Gives the `T` on the new object: `Instantiate<BoosterLayer>("UI/layer/BoosterLayer", root)->InitTool(2)`.
template <class T>
Ref<T> Instantiate(std::string_view path, const Ref<Object>& parent) {
    return RequireComponent<T>(Instantiate(path, parent));
}
template <class T>
Ref<T> Clone(const Ref<Object>& original, const Ref<Object>& parent) {
    return RequireComponent<T>(Clone(original, parent));
}

namespace Scene {

/// Replaces the scene with the template "scenes/<name>" at the end of this frame, and then runs `onLoaded`.
void Load(std::string name, Action onLoaded = {});
const std::string& Name();
/// True in the `OnDisable` and `OnDestroy` of objects that go because their scene, or the app, does.
bool IsUnloading();
/// By path from the top, "Canvas/UIRoot", hidden objects included; empty when there is none.
Ref<Object> Find(std::string_view path);
/// The parent of all top objects, as large as the canvas.
Ref<Object> Root();
/// Makes the object a top object that outlives scene changes.
void KeepAcrossScenes(const Ref<Object>& object);
/// Fires at an orderly quit after everything else has ended: the last chance to write a pending save.
Signal<>& Quitting();

}  // namespace Scene
}  // namespace vireo
