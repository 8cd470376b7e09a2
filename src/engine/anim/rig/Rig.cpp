/*
 * Works out what a track adds to a bone's pose at a given time, and looks up bones and clips by
 * name, either with an empty answer or with an error that names the rig.
 */
#include "engine/anim/rig/Rig.h"

namespace vireo {

// The longest of the period and the lengths written in the keys; 0 when none is given.
float Rig::Track::OwnLength() const {
    float length = period;
    for (const auto written :
         {at.WrittenLength(), scale.WrittenLength(), x.WrittenLength(), y.WrittenLength(), rotation.WrittenLength(),
          alpha.WrittenLength(), color.WrittenLength(), sprite.WrittenLength(), visible.WrittenLength()})
        length = std::max(length, written.value_or(0));
    return length;
}

void Rig::Track::Apply(Pose& pose, float time, float clipLength) const {
    float span = period > 0 ? period : clipLength - delay;
    time -= delay;
    if (repeat) {
        // A whole number of rounds fits into the clip, so that a looping clip has no seam.
        const float ownLength = OwnLength();
        span = ownLength > 0 ? ownLength : clipLength;
        // A clip of 2 s and a track of 0.6 s give 3.33, so 3 rounds. At 0.5 s that is 0.75 of a
        // round, or 0.45 s in the track's own time.
        const float rounds = std::max(std::round(clipLength / span), 1.f);
        time = glm::fract(time / clipLength * rounds) * span;
    }
    const auto valueOf = [&]<class T>(const Keyframes<T>& keys, T fallback) {
        // Keys with a written length are read in seconds, others as a fraction of the span.
        return keys ? keys.At(keys.WrittenLength() ? time : time / span, fallback, ease) : fallback;
    };
    // Tracks build on the pose they are given: offsets add up, scales and colours multiply, while
    // a sprite or visibility replaces the earlier one. The amount does not weaken the colour.
    pose.at += (valueOf(at, Vec2(0)) + Vec2(valueOf(x, 0.f), valueOf(y, 0.f))) * amount;
    pose.rotation += valueOf(rotation, 0.f) * amount;
    pose.scale *= Lerp(Vec2(1), valueOf(scale, Vec2(1)), amount);
    pose.color = pose.color * valueOf(color, kWhite);
    pose.color.a *= Clamp01(Lerp(1.f, valueOf(alpha, 1.f), amount));
    pose.sprite = valueOf(sprite, pose.sprite);
    pose.visible = valueOf(visible, pose.visible);
}

int Rig::FindBone(std::string_view boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

const Rig::Clip* Rig::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

int Rig::BoneNamed(std::string_view boneName) const {
    const int bone = FindBone(boneName);
    if (bone < 0) throw Error("the rig \"{}\" has no bone \"{}\"", name, boneName);
    return bone;
}

const Rig::Clip& Rig::ClipNamed(std::string_view clipName) const {
    const Clip* const clip = FindClip(clipName);
    if (!clip) throw Error("the rig \"{}\" has no clip \"{}\"", name, clipName);
    return *clip;
}

}  // namespace vireo
