#pragma once

#include "engine/anim/Keyframes.h"

namespace vireo {

/// A tree of sprites with named clips, read from assets/animations/. docs/animation.md describes the format.
struct Rig {
    /// How a bone stands, in its parent's units.
    struct Pose {
        Vec2 at{0, 0};
        float rotation = 0;
        Vec2 scale{1, 1};
        Color color;
        Sprite sprite;
        bool visible = true;
    };

    struct Bone {
        std::string name;
        /// Comes before its children; -1 for the root.
        int parent = -1;
        Pose rest;
        /// The sprite's own size when absent.
        std::optional<Vec2> size;
        Vec2 pivot{0.5f, 0.5f};
        bool additive = false;
        int z = 0;
    };

    /// Changes one bone. Moves and turns add to its pose; scale, alpha and colour multiply it.
    struct Track {
        int bone = 0;
        Keyframes<Vec2> at, scale;
        Keyframes<float> x, y, rotation, alpha;
        Keyframes<Color> color;
        Keyframes<Sprite> sprite;
        Keyframes<bool> visible;
        Ease ease = Ease::InOutSine;
        float amount = 1;
        float delay = 0;
        /// The seconds over which keys without times are spread; 0 for the rest of the clip.
        float period = 0;
        bool repeat = false;

        /// The seconds that its keys or its period take; 0 when they do not say.
        float OwnLength() const;
        void Apply(Pose& pose, float time, float clipLength) const;
    };

    struct Clip {
        std::string name;
        float length = 0;
        List<Track> tracks;
    };

    std::string name;
    List<Bone> bones;
    List<Clip> clips;
    /// Indexes of the bones, from back to front.
    List<int> drawOrder;

    /// Throws, with file and line, when the rig is missing or faulty. It lives as long as the app.
    static const Rig& Load(std::string_view name);
    static List<std::string> Names();
    /// Adds the rigs and motions of one more file.
    static void AddSource(std::string fileName, std::string text);

    /// -1 when there is none.
    int FindBone(std::string_view boneName) const;
    /// Null when there is none.
    const Clip* FindClip(std::string_view clipName) const;
    /// These throw when there is none.
    int BoneNamed(std::string_view boneName) const;
    const Clip& ClipNamed(std::string_view clipName) const;
};

}  // namespace vireo
