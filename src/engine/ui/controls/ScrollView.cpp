/*
 * Moves `content` by shifting its anchored position, one axis at a time. While a drag lasts,
 * OnDrag ties the content to the pointer and LateUpdate measures its speed; after release Coast
 * spends that speed, and Rest works off what the wheel has asked for. All of them use Overshoot to
 * find out how far the content has left its allowed range. A drag that belongs to an outer view is
 * forwarded from beginning to end, and this view does not move for it.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/scene/Screen.h"
#include "engine/ui/Layout.h"

namespace vireo {

DEFINE_COMPONENT(ScrollView)

namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.2f;
constexpr float kBrakePastEnd = 28;
constexpr float kSpring = 12;
constexpr float kWheelRate = 18;
constexpr float kSpeedSmoothing = 25;

constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.1f;
constexpr float kWheelNotch = 130;
constexpr float kRubberStiffness = 0.55f;
constexpr float kLongestStep = 0.1f;

/// The share of something that decays at this rate which goes in this time.
float Decayed(float rate, float seconds) {
    // The exponential makes the result independent of the frame rate: two short steps leave as
    // much as one long one. At rate 12, 0.05 seconds takes away about 45%.
    return 1 - std::exp(-rate * seconds);
}

/// How far content follows a pull past its end: less and less, and never out of the view.
float RubberBand(float pull, float viewLength) {
    const float give = pull * kRubberStiffness;
    // In a view of 400 a pull of 100 gives 55 / (1 + 55 / 400), about 48. However long the pull,
    // the result stays below the view's length.
    return give / (1 + std::abs(give) / std::max(viewLength, 1.f));
}

List<Ref<Component>> DragHandlersOn(const Ref<Object>& object) {
    List<Ref<Component>> handlers;
    for (const auto& component : object->ComponentList()) {
        if (component->IsRunning() && dynamic_cast<DragHandler*>(component.get())) handlers.push_back(component.get());
    }
    return handlers;
}

// The handlers are collected before the first is called, so one that adds or removes components
// does not disturb the loop.
void Forward(const Ref<Object>& object, void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Component>& handler : DragHandlersOn(object)) {
        Guarded([&] { (dynamic_cast<DragHandler&>(*handler).*method)(event); });
    }
}

}  // namespace

Rect ScrollView::ContentBounds() const {
    // In the view's own space, because the content is its direct child; Validate insists on that.
    return content->ToParent().Bounds(content->LocalRect());
}

Vec2 ScrollView::Range() const {
    return glm::max(ContentBounds().Size() - LocalRect().Size(), Vec2());
}

Vec2 ScrollView::Overshoot() const {
    const Rect bounds = ContentBounds(), view = LocalRect();
    // The highest allowed lower edge. Content of 300 in a view from 0 to 100 may have its lower
    // edge from -200 to 0, so an edge at 20 overshoots by 20. Content of 40 with its pivot at the
    // top has only one place, 60.
    const Vec2 highest = view.min + glm::max(view.Size() - bounds.Size(), Vec2()) * content->Place().pivot;
    return bounds.min - glm::clamp(bounds.min, highest - Range(), highest);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 hidden = LocalRect().min - ContentBounds().min, range = Range();
    return {range.x > 0 ? hidden.x / range.x : 0, range.y > 0 ? hidden.y / range.y : 0};
}

void ScrollView::SetPosition(int axis, float position) {
    LayOutContent();
    m_velocity[axis] = m_wheelDistance[axis] = 0;
    const float range = Range()[axis];
    if (!std::isfinite(position)) position = 0;
    // The sign is turned because content moves down to show its upper part: with a range of 200,
    // going from 0.25 to 1 shifts it by -150. Content that fits has no position to choose and goes
    // to its resting place.
    Shift(axis, range > 0 ? (NormalizedPosition()[axis] - position) * range : -Overshoot()[axis]);
}

void ScrollView::StopMovement() {
    m_velocity = m_wheelDistance = {};
}

void ScrollView::Shift(int axis, float distance) const {
    content->Place().anchoredPosition[axis] += distance;
}

void ScrollView::LayOutContent() const {
    const Ref<Layout> layout = content->GetComponent<Layout>();
    if (layout && layout->IsEnabled()) layout->Rebuild();
}

bool ScrollView::ScrollsAlong(int axis) const {
    return axis == 0 ? horizontal : vertical && (!horizontal || Range().y > kRestingDistance);
}

Ref<ScrollView> ScrollView::OuterViewAlong(int axis) const {
    for (Ref<Object> above = Parent(); above; above = above->Parent()) {
        const Ref<ScrollView> view = above->GetComponent<ScrollView>();
        if (view && view->IsRunning() && view->ScrollsAlong(axis)) return view;
    }
    return {};
}

Vec2 ScrollView::PointerInView(const PointerEvent& event) const {
    return WorldToLocal(Screen::ToWorld(event.position));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    const int axis = travel.x > travel.y ? 0 : 1;
    // With no outer view that scrolls this way, `m_outer` stays empty and this view keeps the
    // drag.
    m_outer = ScrollsAlong(axis) ? nullptr : OuterViewAlong(axis);
    if (m_outer) return Forward(m_outer, &DragHandler::OnBeginDrag, event);

    StopMovement();
    m_dragging = true;
    // Taken at the press rather than at the present pointer, so the content also makes up the
    // distance travelled before the drag was recognised.
    m_grip = content->LocalPosition() - WorldToLocal(Screen::ToWorld(event.pressPosition));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (m_outer) return Forward(m_outer, &DragHandler::OnDrag, event);
    if (!m_dragging) return;
    const Vec2 travel = PointerInView(event) + m_grip - content->LocalPosition();
    for (const int axis : {0, 1}) {
        if (!ScrollsAlong(axis)) continue;
        // First follows the pointer in full, then exchanges the whole pull past the end for its
        // softened share. Measuring from the pointer each time keeps the softening from being
        // applied to an already softened place.
        Shift(axis, travel[axis]);
        const float pull = Overshoot()[axis];
        Shift(axis, (elastic ? RubberBand(pull, LocalRect().Size()[axis]) : 0) - pull);
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // `m_outer` is cleared before the call; if a handler disables this view, OnDisable then finds
    // nothing to end a second time.
    if (m_outer) return Forward(std::exchange(m_outer, nullptr), &DragHandler::OnEndDrag, event);
    m_dragging = false;
    // Set even without inertia, since Coast is what springs pulled content back gradually; Rest
    // would put it back in one step.
    m_coasting = {true, true};
    if (!inertia) m_velocity = {};
}

bool ScrollView::OnWheel(const PointerEvent& event) {
    const int axis = ScrollsAlong(1) ? 1 : 0;
    // Something else steers a sideways view that has a second drag handler; the wheel would leave it between pages.
    const bool isPager = axis == 0 && DragHandlersOn(this).Count() > 1;
    if (isPager || !ScrollsAlong(axis) || Range()[axis] <= 0) return false;
    m_velocity = {};
    // Hands the axis to Rest, the only one that uses up the wheel's distance. Further notches add
    // to what is still left.
    m_coasting[axis] = false;
    m_wheelDistance[axis] += event.wheel * (axis == 0 ? kWheelNotch : -kWheelNotch);
    return true;
}

void ScrollView::Coast(int axis, float seconds) {
    float& speed = m_velocity[axis];
    Shift(axis, speed * seconds);
    const float overshoot = Overshoot()[axis];
    const bool pastEnd = std::abs(overshoot) > kRestingDistance;
    speed -= speed * Decayed(pastEnd ? kBrakePastEnd : kFriction, seconds);
    // Elastic content gives back a share of the overshoot, about 18% in a frame of 1/60 second;
    // otherwise all of it at once.
    Shift(axis, -overshoot * (elastic ? Decayed(kSpring, seconds) : 1));
    if (pastEnd || std::abs(speed) > kRestingSpeed) return;
    speed = 0;
    m_coasting[axis] = false;
}

void ScrollView::Rest(int axis, float seconds) {
    float& wheel = m_wheelDistance[axis];
    // The last unit is taken whole, as a decaying step would never quite arrive.
    const float step = std::abs(wheel) < 1 ? wheel : wheel * Decayed(kWheelRate, seconds);
    Shift(axis, step);
    wheel -= step;
    if (std::abs(Overshoot()[axis]) <= kRestingDistance) return;
    // The content may only seem too short, because its new rows have not been placed yet.
    LayOutContent();
    Shift(axis, -Overshoot()[axis]);
    // What is left would push against the end and delay a turn of the wheel the other way.
    wheel = 0;
}

void ScrollView::Validate() {
    if (content && content->Parent().Get() != &GetObject()) throw Error("a scroll view's content must be its child");
}

void ScrollView::Awake() {
    GetOrAddComponent<Mask>();
}

void ScrollView::OnDisable() {
    StopMovement();
    m_dragging = false;
    // The outer view has seen the drag begin and would otherwise go on waiting for its end.
    if (m_outer) Forward(std::exchange(m_outer, nullptr), &DragHandler::OnEndDrag, {Input::TouchPosition()});
}

void ScrollView::LateUpdate() {
    const double now = Time::UnscaledNow();
    // The cap keeps content from leaping after a long frame, or on the first one, when
    // `m_lastTime` is still 0.
    const float seconds = std::min(static_cast<float>(now - std::exchange(m_lastTime, now)), kLongestStep);
    if (!content || seconds <= 0) return;

    if (m_dragging) {
        const Vec2 speed = (content->LocalPosition() - m_lastPlace) / seconds;
        // Smoothed, so that one uneven frame does not decide the throw, and holding still before
        // letting go lets the speed fade.
        m_velocity = Lerp(m_velocity, speed, Decayed(kSpeedSmoothing, seconds));
    }
    for (const int axis : {0, 1}) {
        if (m_dragging || !ScrollsAlong(axis)) continue;
        m_coasting[axis] ? Coast(axis, seconds) : Rest(axis, seconds);
    }
    const Vec2 place = content->LocalPosition();
    if (std::exchange(m_lastPlace, place) != place) changed(NormalizedPosition());
}

}  // namespace vireo
