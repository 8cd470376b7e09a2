/*
 * Gives Tween its steps. Most builders pair a property of a node with a course, a function from
 * the starting value and the progress to the new value, and add the pair to the timeline for the
 * target current at that moment. The timeline lets the step read its starting value once and then
 * calls it with eased progress, and the course works out the value afresh from that start. Moves
 * by an offset instead compare the position with what they last left there, so that they can share
 * it with other moves. Value steps have no node and just call a setter.
 */
#include "engine/anim/TweenTask.h"
#include "engine/ui/Image.h"

namespace vireo {
namespace {

/// Something of a node that a step can change.
template <class T>
struct Property {
    // Plain function pointers, so a property is a small constant that can be copied into each
    // step.
    T (*get)(Node&);
    void (*set)(Node&, T);
};

// Neither lambda captures anything, which is what lets them turn into the function pointers of
// Property; the members come in as template arguments instead.
template <class T, auto kGet, void (Node::*kSet)(T) const>
constexpr Property<T> kOfNode{[](Node& node) { return (node.*kGet)(); },
                              [](Node& node, T value) { (node.*kSet)(value); }};

constexpr auto kLocal = kOfNode<Vec2, &Node::LocalPosition, &Node::SetLocalPosition>;
constexpr auto kWorld = kOfNode<Vec2, &Node::WorldPosition, &Node::SetWorldPosition>;
constexpr auto kAnchored = kOfNode<Vec2, &Node::AnchoredPosition, &Node::SetAnchoredPosition>;
constexpr auto kSize = kOfNode<Vec2, &Node::Size, &Node::SetSize>;
constexpr auto kScale = kOfNode<Vec2, &Node::Scale, &Node::SetScale>;
constexpr auto kRotation = kOfNode<float, &Node::Rotation, &Node::SetRotation>;

enum Axis { X, Y };

// A view of one axis of a two-axis property. The property is a template argument because a lambda
// that captured it could not become a function pointer.
template <const Property<Vec2>& kWhole, Axis kAxis>
constexpr Property<float> kAlong{[](Node& node) { return kWhole.get(node)[kAxis]; },
                                 [](Node& node, float value) {
                                     // The whole is read again at each write, so steps on X and Y
                                     // can run side by side with different lengths and each keeps
                                     // what the other has set.
                                     Vec2 whole = kWhole.get(node);
                                     whole[kAxis] = value;
                                     kWhole.set(node, whole);
                                 }};

/// The target itself when it is a `T`, otherwise its object's.
template <class T>
T& PartOf(Node& node) {
    if (auto* self = dynamic_cast<T*>(&node)) return *self;
    return *node.GetComponent<T>();
}

// A target that is no graphic gets a CanvasGroup if its object lacks one. Reading the alpha is
// enough for that, so the group appears when a fade begins.
float& AlphaOf(Node& node) {
    if (auto* graphic = dynamic_cast<Graphic*>(&node)) return graphic->color.a;
    return node.GetOrAddComponent<CanvasGroup>()->alpha;
}

constexpr Property<float> kTurn{[](Node& node) { return node.Place().turn; },
                                [](Node& node, float value) { node.Place().turn = value; }};
// The clamp is for progress outside 0 to 1, which eases that overshoot and incremental loops can
// give.
constexpr Property<float> kAlpha{[](Node& node) { return AlphaOf(node); },
                                 [](Node& node, float value) { AlphaOf(node) = Clamp01(value); }};
constexpr Property<Color> kColour{[](Node& node) { return PartOf<Graphic>(node).color; },
                                  [](Node& node, Color value) { PartOf<Graphic>(node).color = value; }};
constexpr Property<float> kFill{[](Node& node) { return PartOf<Image>(node).fillAmount; },
                                [](Node& node, float value) { PartOf<Image>(node).SetFill(value); }};

/// Plain interpolation can miss its end by a rounding error.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    // The exact comparison is enough, because the timeline ends a forward step with a fraction of
    // exactly 1.
    return progress == 1 ? to : Lerp(from, to, progress);
}

/// Sets a property to `course(value at the beginning, progress)`.
template <class T, class Course>
class PropertyStep final : public TweenStep {
public:
    PropertyStep(Owner target, Property<T> property, Course course)
        : m_target(std::move(target)), m_property(property), m_course(std::move(course)) {}

    bool HasTarget() const override { return static_cast<bool>(m_target); }
    // Every later value is worked out from m_from, so frames do not build on each other's
    // rounding, and whatever else changes the property during the step is overwritten.
    void Begin() override { m_from = m_property.get(*m_target); }
    void Apply(float progress) override {
        m_property.set(*m_target, m_course(m_from, progress));
        // This holds for any Vec2 property, scale and size included; steps on a float or a colour
        // ignore lookAhead.
        if constexpr (std::is_same_v<T, Vec2>) {
            if (lookAhead) TurnAlongCourse(progress, *lookAhead);
        }
    }

private:
    // Takes the heading from two points of the course a hundredth apart. The clamp keeps both
    // within it: at progress 1 they are those at 0.99 and 1. The difference is taken in the
    // forward direction even in a backward loop, so the object then travels back without turning
    // round.
    void TurnAlongCourse(float progress, float offsetDegrees) {
        constexpr float kReach = 0.01f;
        const float behind = std::clamp(progress, 0.f, 1 - kReach);
        const Vec2 heading = m_course(m_from, behind + kReach) - m_course(m_from, behind);
        // Where the course stands still there is no direction, and the object keeps the rotation
        // it has.
        if (heading == Vec2()) return;
        m_target->SetRotation(std::atan2(heading.y, heading.x) / kRadiansPerDegree + offsetDegrees);
    }

    Owner m_target;
    Property<T> m_property;
    Course m_course;
    T m_from{};
};

/// Moves by the difference since the last frame, so that other moves add up with it.
class OffsetStep final : public TweenStep {
public:
    // There is no Begin here: m_left is empty at the first Apply, which makes that call take the
    // current position as the origin.
    OffsetStep(Owner target, Property<Vec2> property, Vec2 offset)
        : m_target(std::move(target)), m_property(property), m_offset(offset) {}

    bool HasTarget() const override { return static_cast<bool>(m_target); }
    void Apply(float progress) override {
        // While nothing else interferes, measure from the origin: summed differences would drift.
        const Vec2 now = m_property.get(*m_target);
        // A position other than the one left behind means that something else moved the object, so
        // the origin shifts by as much. With an offset of 10, this step leaves 5 at half way; if
        // another move makes that 7, the origin becomes 7 - 5 = 2 and the step ends at 12.
        if (now != m_left) m_origin = now - m_offset * m_progress;
        m_property.set(*m_target, m_origin + m_offset * progress);
        // Read back instead of remembering what was written, since a setter and getter that
        // convert between spaces may round, and that would pass for a move by something else.
        m_left = m_property.get(*m_target);
        m_progress = progress;
    }

private:
    Owner m_target;
    Property<Vec2> m_property;
    Vec2 m_offset;
    Vec2 m_origin{};
    std::optional<Vec2> m_left;
    float m_progress = 0;
};

// Has no target of its own, so it keeps calling the setter after the tween's target has gone, for
// as long as the tween itself runs.
class ValueStep final : public TweenStep {
public:
    ValueStep(float from, float to, std::function<void(float)> set) : m_from(from), m_to(to), m_set(std::move(set)) {}
    void Apply(float progress) override { m_set(Blend(m_from, m_to, progress)); }

private:
    float m_from, m_to;
    std::function<void(float)> m_set;
};

/// A line through points, walked at even speed. It is laid out at first use, when its beginning is known.
class PathCourse {
public:
    PathCourse(List<Vec2> points, bool smooth) : m_points(std::move(points)), m_smooth(smooth) {}

    // Not const, since the first call lays out the line. The start must be the same in every later
    // call, which holds because a step reads it only once.
    Vec2 operator()(Vec2 from, float progress) {
        if (m_distances.empty()) LayOut(from);
        // Past the end it stays on the last point, so incremental loops do not carry a path
        // further. The second test catches a line whose points all coincide, where the division
        // below would be by zero.
        if (progress >= 1 || m_distances.back() == 0) return m_points.back();
        const float distance = std::max(progress, 0.f) * m_distances.back();
        // Finds the first point farther along than the distance. With distances 0, 3 and 7,
        // progress 0.5 gives 3.5, so next is 2 and the object is 0.5 / 4 = 0.125 into the second
        // stretch. Leaving the last entry out of the search keeps next a valid index, and the
        // leading 0 keeps it at 1 or more. Repeated points are stepped over.
        const auto next = std::upper_bound(m_distances.begin(), m_distances.end() - 1, distance) - m_distances.begin();
        const float within = (distance - m_distances[next - 1]) / (m_distances[next] - m_distances[next - 1]);
        return Lerp(m_points[next - 1], m_points[next], Clamp01(within));
    }

private:
    void LayOut(Vec2 from) {
        // The line has to begin where the object is, unless the first point is that place already.
        // An empty list becomes this single point, and the object does not move.
        if (m_points.empty() || m_points.front() != from) m_points.Insert(0, from);
        if (m_smooth) m_points = Rounded();
        // Each entry is the length of the line up to that point, so the last one is the whole
        // length. Measuring after the rounding keeps the speed even on curves too.
        m_distances.push_back(0);
        for (int i = 1; i < m_points.Count(); ++i)
            m_distances.push_back(m_distances.back() + glm::distance(m_points[i - 1], m_points[i]));
    }

    /// A Catmull-Rom spline, as short straight pieces.
    List<Vec2> Rounded() const {
        constexpr int kPieces = 12;
        // The first and last points stand in for the neighbours that they lack.
        const auto point = [this](int i) { return m_points[std::clamp(i, 0, m_points.Count() - 1)]; };
        List<Vec2> line;
        for (int i = 0; i + 1 < m_points.Count(); ++i) {
            const Vec2 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
            // Each stretch starts at t = 0, which gives exactly b, so the curve passes through all
            // the given points. Three points make 2 * 12 pieces and, with the end added below, 25
            // points.
            for (int piece = 0; piece < kPieces; ++piece) {
                const float t = static_cast<float>(piece) / kPieces;
                line.push_back(b + 0.5f * t *
                                       (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
            }
        }
        line.push_back(m_points.back());
        return line;
    }

    List<Vec2> m_points;
    List<float> m_distances;
    bool m_smooth;
};

/// Swings between 1 and `-elasticity`, `swings` times, each smaller and slower than the last, from 0 to 0.
float PunchAt(float progress, int swings, float elasticity) {
    // The height at which a swing ends. For 4 swings these are 1, -0.75 times the elasticity, 0.5
    // and 0; the last is 0 so that the punch comes to rest at its start.
    const auto peak = [=](int swing) {
        if (swing <= 0 || swing >= swings) return 0.f;
        const float strength = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
        return swing % 2 == 1 ? strength : -strength * Clamp01(elasticity);
    };
    // Swing n lasts n shares of the time. Four swings have 1 + 2 + 3 + 4 = 10 shares, so progress
    // 0.2 is 2 shares: the first swing is over and the second is half through its time.
    float left = Clamp01(progress) * static_cast<float>(swings * (swings + 1)) / 2;
    for (int swing = 1; swing <= swings; ++swing) {
        const auto share = static_cast<float>(swing);
        if (left < share) return Lerp(peak(swing - 1), peak(swing), ApplyEase(Ease::OutQuad, left / share));
        left -= share;
    }
    // Reached at progress 1, where all shares are used up; the property then gets its starting
    // value back.
    return 0;
}

// Binds the step to the present target, so a later On leaves it alone. The step is returned for
// callers that set an ease of their own.
template <class T, class Course>
TweenStep& AddCourse(TweenTask& task, Property<T> property, float seconds, Course course) {
    return task.Add(std::make_unique<PropertyStep<T, Course>>(task.target, property, std::move(course)), seconds);
}

template <class T>
void AddChange(TweenTask& task, Property<T> property, T to, float seconds) {
    AddCourse(task, property, seconds, [to](T from, float progress) { return Blend(from, to, progress); });
}

void AddOffset(TweenTask& task, Property<Vec2> property, Vec2 offset, float seconds) {
    task.Add(std::make_unique<OffsetStep>(task.target, property, offset), seconds);
}

// Jumps and punches have their easing in their shape.
void AddJump(TweenTask& task, Property<Vec2> property, Vec2 to, float height, float seconds, int hops) {
    // The lift 4 * hop * (1 - hop) is 0 at both ends of a hop and 1 in its middle. With two hops,
    // progress 0.25 gives hop 0.5 and the full height, while progress 1 gives hop 0 and lands on
    // the target.
    const auto course = [=](Vec2 from, float progress) {
        const float hop = glm::fract(progress * static_cast<float>(std::max(hops, 1)));
        return Blend(from, to, progress) + Vec2(0, 4 * height * hop * (1 - hop));
    };
    // Set on the step itself, so that DefaultEase does not reach it; Eased still replaces it.
    AddCourse(task, property, seconds, course).ease = Ease::Linear;
}

template <class T>
void AddPunch(TweenTask& task, Property<T> property, T amount, float seconds, int vibrato, float elasticity) {
    // The vibrato counts swings a second: 10 over 0.35 seconds gives 3.5, cut to 3. With fewer
    // than 2 there would be no peak between the two ends, and nothing would move.
    const int swings = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
    const auto course = [=](T from, float progress) { return from + amount * PunchAt(progress, swings, elasticity); };
    AddCourse(task, property, seconds, course).ease = Ease::Linear;
}

}  // namespace

Tween& Tween::Move(Vec2 to, float seconds) {
    AddChange(Timeline(), kLocal, to, seconds);
    return *this;
}

Tween& Tween::MoveX(float to, float seconds) {
    AddChange(Timeline(), kAlong<kLocal, X>, to, seconds);
    return *this;
}

Tween& Tween::MoveY(float to, float seconds) {
    AddChange(Timeline(), kAlong<kLocal, Y>, to, seconds);
    return *this;
}

Tween& Tween::MoveBy(Vec2 offset, float seconds) {
    AddOffset(Timeline(), kLocal, offset, seconds);
    return *this;
}

Tween& Tween::MoveWorld(Vec2 to, float seconds) {
    AddChange(Timeline(), kWorld, to, seconds);
    return *this;
}

Tween& Tween::MoveWorldBy(Vec2 offset, float seconds) {
    AddOffset(Timeline(), kWorld, offset, seconds);
    return *this;
}

Tween& Tween::MoveAnchored(Vec2 to, float seconds) {
    AddChange(Timeline(), kAnchored, to, seconds);
    return *this;
}

Tween& Tween::MoveAnchoredX(float to, float seconds) {
    AddChange(Timeline(), kAlong<kAnchored, X>, to, seconds);
    return *this;
}

Tween& Tween::MoveAnchoredY(float to, float seconds) {
    AddChange(Timeline(), kAlong<kAnchored, Y>, to, seconds);
    return *this;
}

Tween& Tween::Jump(Vec2 to, float height, float seconds, int hops) {
    AddJump(Timeline(), kLocal, to, height, seconds, hops);
    return *this;
}

Tween& Tween::JumpWorld(Vec2 to, float height, float seconds, int hops) {
    AddJump(Timeline(), kWorld, to, height, seconds, hops);
    return *this;
}

Tween& Tween::Path(List<Vec2> points, float seconds, bool smooth) {
    AddCourse(Timeline(), kLocal, seconds, PathCourse(std::move(points), smooth));
    return *this;
}

Tween& Tween::PathWorld(List<Vec2> points, float seconds, bool smooth) {
    AddCourse(Timeline(), kWorld, seconds, PathCourse(std::move(points), smooth));
    return *this;
}

Tween& Tween::Scale(float to, float seconds) {
    return Scale(Vec2(to), seconds);
}

Tween& Tween::Scale(Vec2 to, float seconds) {
    AddChange(Timeline(), kScale, to, seconds);
    return *this;
}

Tween& Tween::ScaleX(float to, float seconds) {
    AddChange(Timeline(), kAlong<kScale, X>, to, seconds);
    return *this;
}

Tween& Tween::ScaleY(float to, float seconds) {
    AddChange(Timeline(), kAlong<kScale, Y>, to, seconds);
    return *this;
}

Tween& Tween::Rotate(float degrees, float seconds) {
    AddCourse(Timeline(), kRotation, seconds, [degrees](float from, float progress) {
        // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes
        // 20, so the object passes 360 at half way, and the end then sets 10 itself and not 370.
        return progress == 1 ? degrees : from + std::remainder(degrees - from, 360.f) * progress;
    });
    return *this;
}

Tween& Tween::RotateBy(float degrees, float seconds) {
    // The angle is not reduced, so 720 makes two turns, and in incremental loops each goes on from
    // where the last one ended.
    AddCourse(Timeline(), kRotation, seconds,
              [degrees](float from, float progress) { return from + degrees * progress; });
    return *this;
}

Tween& Tween::Turn(float degrees, float seconds) {
    // Unlike Rotate, this goes straight from one number to the other: from 0 to 360 is a full
    // turn.
    AddChange(Timeline(), kTurn, degrees, seconds);
    return *this;
}

Tween& Tween::Size(Vec2 to, float seconds) {
    AddChange(Timeline(), kSize, to, seconds);
    return *this;
}

Tween& Tween::Fade(float to, float seconds) {
    AddChange(Timeline(), kAlpha, to, seconds);
    return *this;
}

Tween& Tween::Tint(Color to, float seconds) {
    AddChange(Timeline(), kColour, to, seconds);
    return *this;
}

Tween& Tween::FillTo(float to, float seconds) {
    AddChange(Timeline(), kFill, to, seconds);
    return *this;
}

Tween& Tween::PunchScale(Vec2 amount, float seconds, int vibrato, float elasticity) {
    AddPunch(Timeline(), kScale, amount, seconds, vibrato, elasticity);
    return *this;
}

Tween& Tween::PunchRotation(float degrees, float seconds, int vibrato, float elasticity) {
    AddPunch(Timeline(), kRotation, degrees, seconds, vibrato, elasticity);
    return *this;
}

Tween& Tween::PunchPosition(Vec2 amount, float seconds, int vibrato, float elasticity) {
    // Sets the position from its starting value, so it does not add up with a Move at the same
    // time; MoveBy is the step that does.
    AddPunch(Timeline(), kLocal, amount, seconds, vibrato, elasticity);
    return *this;
}

Tween& Tween::Value(float from, float to, float seconds, std::function<void(float)> set) {
    Timeline().Add(std::make_unique<ValueStep>(from, to, std::move(set)), seconds);
    return *this;
}

}  // namespace vireo
