/*
 * Plays a rig's clips on a clock worked out from the game time, so nothing has to tick each frame.
 * `Draw` poses the bones for the current clip time, while a single timer waits for the next event:
 * the end of a round or the start of a queued clip. Changes to the clip, speed or queue go through
 * `PlanAhead`, which sets that timer anew.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/rig/Rig.h"
#include "engine/base/Required.h"
#include "engine/render/DrawList.h"

namespace vireo {
namespace {

void DrawPoses(DrawList& list, const Pen& pen, const Rig& rig, const List<Rig::Pose>& poses) {
    List<Pen> pens;
    pens.reserve(poses.size());
    for (int i = 0; i < poses.Count(); ++i) {
        const Rig::Bone& bone = rig.bones[i];
        const Rig::Pose& pose = poses[i];
        // Parents must come before their children in `rig.bones`, as their pens are read here;
        // tints multiply downwards, so a hidden bone hides its children.
        Pen own = bone.parent < 0 ? pen : pens[bone.parent];
        own.transform = own.transform * Affine::From(pose.at, pose.rotation, pose.scale);
        own.tint = own.tint * pose.color.WithAlpha(pose.visible ? pose.color.a : 0);
        own.additive |= bone.additive;
        pens.push_back(own);
    }
    for (const int i : rig.drawOrder) {
        const Sprite sprite = poses[i].sprite;
        if (!sprite || pens[i].tint.a <= 0) continue;
        const Rig::Bone& bone = rig.bones[i];
        const Vec2 size = bone.size.value_or(sprite.Size());
        list.AddSprite(pens[i], sprite, {-bone.pivot * size, (1.f - bone.pivot) * size});
    }
}

}  // namespace

DEFINE_COMPONENT(Skeleton)

void Skeleton::Play(std::string_view name, bool looping, Action onEnd) {
    GetRig().ClipNamed(name);
    // Copies the name before `Begin` replaces `clip`, which `name` may point into.
    Entry entry{std::string(name), looping, 0, std::move(onEnd)};
    m_queue.clear();
    Begin(std::move(entry));
}

void Skeleton::Queue(std::string_view name, bool looping, float delay, Action onEnd) {
    GetRig().ClipNamed(name);
    // Starts the template's clip if nothing has begun yet, so that the queue waits behind it.
    Awake();
    m_queue.push_back({std::string(name), looping, delay, std::move(onEnd)});
    // With nothing left to end, no `EndRound` will start the first entry, so it begins here or is
    // timed from now.
    const bool idle = !loop && !m_roundEnd && ClipTime() >= m_length;
    if (idle && m_queue.Count() == 1) {
        if (delay <= 0) return BeginQueued();
        m_queuedStart = ClipTime() + delay;
    }
    PlanAhead();
}

void Skeleton::Reset() {
    m_queue.clear();
    Begin({});
}

void Skeleton::OnComplete(Owner owner, std::function<void(const std::string&)> listener) {
    m_completed.Add(std::move(owner), std::move(listener));
    PlanAhead();
}

bool Skeleton::HasClip(std::string_view name) const {
    return GetRig().FindClip(name);
}

float Skeleton::ClipLength(std::string_view name) const {
    return GetRig().ClipNamed(name).length;
}

void Skeleton::SetSpeed(float newSpeed) {
    // Banks the time at the old speed first; otherwise the new speed would apply to what has
    // already played.
    m_clipTime = ClipTime();
    m_since = Time::Now();
    speed = std::max(newSpeed, 0.f);
    PlanAhead();
}

void Skeleton::SetRig(std::string_view name) {
    rig = Rig::Load(name).name;
    // The indices hold only for the rig they were looked up in.
    m_skinBones.clear();
    m_skinSprites.clear();
    Reset();
}

void Skeleton::SetSprite(std::string_view bone, Sprite sprite) {
    const int index = GetRig().BoneNamed(bone);
    if (!m_skinBones.Contains(index)) {
        m_skinBones.push_back(index);
        m_skinSprites.emplace_back();
    }
    m_skinSprites[m_skinBones.IndexOf(index)] = sprite;
}

void Skeleton::Validate() {
    const Rig& loaded = GetRig();
    if (!clip.empty()) loaded.ClipNamed(clip);
}

void Skeleton::Draw(DrawList& list, const Pen& pen) {
    if (rig.empty()) return;
    const Rig& loaded = GetRig();
    List<Rig::Pose> poses;
    poses.reserve(loaded.bones.size());
    for (const Rig::Bone& bone : loaded.bones) poses.push_back(bone.rest);
    // Set sprites go in before the tracks, so a track has the last word on a pose.
    for (int i = 0; i < m_skinBones.Count(); ++i) poses[m_skinBones[i]].sprite = m_skinSprites[i];
    if (const Rig::Clip* playing = loaded.FindClip(clip)) {
        const double length = playing->length;
        const auto time = static_cast<float>(loop ? std::fmod(ClipTime(), length) : std::min(ClipTime(), length));
        for (const Rig::Track& track : playing->tracks) track.Apply(poses[track.bone], time, playing->length);
    }
    DrawPoses(list, pen, loaded, poses);
}

void Skeleton::Awake() {
    if (m_length == 0 && !clip.empty()) Begin({clip, loop, 0, {}});
}

const Rig& Skeleton::GetRig() const {
    return Rig::Load(rig);
}

void Skeleton::Begin(Entry entry) {
    m_length = entry.name.empty() ? 0 : ClipLength(entry.name);
    clip = std::move(entry.name);
    loop = entry.looping;
    m_onEnd = std::move(entry.onEnd);
    m_clipTime = 0;
    m_since = Time::Now();
    m_roundEnd = m_queuedStart = std::nullopt;
    PlanAhead();
}

double Skeleton::ClipTime() const {
    return m_clipTime + (Time::Now() - m_since) * speed;
}

void Skeleton::PlanAhead() {
    m_timer.Cancel();
    const double now = ClipTime();
    const bool awaited = m_onEnd || !m_completed.IsEmpty() || !m_queue.empty();
    // Rounds are timed only while somebody waits for them. With a length of 2, time 5 gives 6; the
    // slack counts a time just short of 4 as 4, so that the same round does not end twice.
    if (awaited && !m_roundEnd && m_length > 0 && (loop || now < m_length))
        m_roundEnd = (std::floor(now / m_length + Task::kSlack) + 1) * m_length;
    if (m_roundEnd && !loop) m_roundEnd = m_length;
    if (speed <= 0) return;

    const auto secondsTo = [&](double clipTime) { return static_cast<float>((clipTime - now) / speed); };
    // On a tie the round's end goes first, and `EndRound` then starts the queued clip itself.
    if (m_queuedStart && (!m_roundEnd || *m_queuedStart < *m_roundEnd)) {
        m_timer = After(secondsTo(*m_queuedStart), &Skeleton::BeginQueued);
    } else if (m_roundEnd) {
        m_timer = After(secondsTo(*m_roundEnd), &Skeleton::EndRound);
    }
}

// Moves on before it tells anybody, so that whatever a listener plays has the last word.
void Skeleton::EndRound() {
    const std::string ended = clip;
    const Action onEnd = std::exchange(m_onEnd, nullptr);
    const double end = Required(std::exchange(m_roundEnd, std::nullopt), "the round's end");
    // A timer that fires slightly early must not leave the clock before the end just reached.
    m_clipTime = std::max(ClipTime(), end);
    m_since = Time::Now();
    // The delay counts from the round's end, however late the timer was.
    if (!m_queue.empty() && !m_queuedStart) m_queuedStart = end + m_queue.front().delay;
    m_queuedStart&&* m_queuedStart <= m_clipTime ? BeginQueued() : PlanAhead();

    if (onEnd) Guarded(onEnd);
    m_completed(ended);
}

void Skeleton::BeginQueued() {
    // Needs a queued entry, which leaves the queue before `Begin` plans from what remains.
    Entry next = std::move(m_queue.front());
    m_queue.RemoveAt(0);
    Begin(std::move(next));
}

}  // namespace vireo
