#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace vireo {

struct Rig;

/// Shows a rig and plays its clips: `<Skeleton rig="bird" clip="normal" loop="true"/>`. The template's clip begins at
/// the first showing; a clone begins its original's current clip anew. Clips go on while hidden, and one that has ended
/// holds its last pose. The rig is drawn about the object's pivot, whatever the object's size.
class Skeleton : public Graphic {
    COMPONENT(Skeleton, Graphic, rig, clip, loop, speed, m_skinBones, m_skinSprites)

public:
    /// Replaces the clip and whatever was queued. `onEnd` runs when it first ends, unless it has been replaced by then.
    /// Throws when there is no such clip.
    void Play(std::string_view name, bool looping = false, Action onEnd = {});
    /// Plays `delay` seconds after the clips before it have ended, or the round of a looping one has.
    void Queue(std::string_view name, bool looping = false, float delay = 0, Action onEnd = {});
    /// Back to the rest pose, with nothing playing or queued.
    void Reset();
    /// Hears the end of every clip, and of every round of a looping one, with the clip's name.
    void OnComplete(Owner owner, std::function<void(const std::string&)> listener);
    void RemoveListeners(const Owner& owner) { m_completed.Remove(owner); }

    /// "" in the rest pose.
    const std::string& CurrentClip() const { return clip; }
    bool HasClip(std::string_view name) const;
    /// In seconds, at speed 1.
    float ClipLength(std::string_view name) const;
    float Speed() const { return speed; }
    /// 0 holds the pose.
    void SetSpeed(float newSpeed);

    /// Also resets, and forgets the sprites set below.
    void SetRig(std::string_view name);
    /// Gives a bone another sprite to rest with; an empty one shows nothing.
    void SetSprite(std::string_view bone, Sprite sprite);

    void Validate() override;
    void Draw(DrawList& list, const Pen& pen) override;

protected:
    void Awake() override;

private:
    struct Entry {
        std::string name;
        bool looping = false;
        float delay = 0;
        Action onEnd;
    };

    const Rig& GetRig() const;
    void Begin(Entry entry);
    double ClipTime() const;
    /// Sets the timer for the next moment at which something must happen, if there is one.
    void PlanAhead();
    void EndRound();
    void BeginQueued();

    // Named as templates write them.
    std::string rig;
    std::string clip;
    bool loop = false;
    float speed = 1;

    List<int> m_skinBones;
    List<Sprite> m_skinSprites;
    /// The clip stood at `m_clipTime` at the game time `m_since`.
    double m_clipTime = 0;
    double m_since = 0;
    float m_length = 0;
    /// In clip time, once known: the end of the current round, and the beginning of the first queued clip.
    std::optional<double> m_roundEnd;
    std::optional<double> m_queuedStart;
    Action m_onEnd;
    List<Entry> m_queue;
    Signal<const std::string&> m_completed;
    Timer m_timer;
};

}  // namespace vireo
