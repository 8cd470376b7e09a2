/*
 * Carries a thrown thing from its thrower to its target. Launch reserves the cells in Jump_Arr,
 * holds m_flyNum and moves a carrier that bears the picture and the trail. On arrival it undoes
 * all of this and then calls land, which does the real change to the board.
 */
#include "obstacles/hits/ThrownItem.h"

#include "engine/anim/Particles.h"
#include "obstacles/BoardAccess.h"

namespace vireo {
namespace {

constexpr int kFlightOrder = 20;

void Mark(const List<CellPos>& cells, int mark) {
    for (const CellPos cell : cells) DoObj().Jump_Arr[cell] = mark;
}

void PopIn(const Ref<Object>& flyer, float scale, float delay) {
    flyer->SetScale(0);
    Tween(flyer).Wait(delay).Scale(scale, 0.2f).Scale(1, 0.3f).Delay(0.5f);
}

void LetFade(const Ref<Object>& trail) {
    for (const Ref<Particles>& stream : trail->GetComponentsInChildren<Particles>()) stream->Stop();
    Tween(trail).Fade(0, 0.3f);
}

}  // namespace

void ThrownItem::Launch(const Ref<Object>& flyer, Action land) const {
    const CellPos target = cells.front();
    // The third item of a throw has index 2, so a stagger of 0.05 makes it wait 0.1 s. Its cells
    // are reserved from the start all the same.
    const float delay = style.stagger * index;
    Mark(cells, style.mark);
    // The piece itself is remembered, not its cell, so the same piece is freed on landing even if
    // it has moved.
    const Ref<Element> tempBox = style.pinsTheTarget ? DoObj().Element_Arr[target] : nullptr;
    if (tempBox) tempBox->m_jumping = true;

    const Ref<Object> carrier = CreateObject("Thrown", Control().m_ActionRoot);
    carrier->SetLocalPosition(from + Vec2(0, style.lift));
    carrier->SetSortingOrder(kFlightOrder);
    carrier->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    const Ref<Object> trail = style.trail ? Instantiate(style.trail, carrier) : nullptr;
    if (flyer) flyer->SetParent(carrier, false);
    if (flyer && style.popIn > 0) PopIn(flyer, style.popIn, delay);

    // The cells are copied because the ThrownItem is often a temporary and gone long before the
    // landing.
    const auto arrive = [=, cells = cells, busy = Control().m_flyNum.Share()] {
        busy->Release();
        if (flyer) flyer->Destroy();
        if (trail) LetFade(trail);
        // The marks and the pin go before land runs, so that it finds its cells free again.
        Mark(cells, 0);
        if (tempBox) tempBox->m_jumping = false;
        AudioManger::PlaySound("m_jumpdown");
        land();
    };
    const Vec2 to = DoObj().GetPoint(target.x, target.y);
    // The carrier stays for a second after landing, which leaves the trail time to fade.
    Tween(carrier)
        .Wait(delay)
        .Jump(to, style.height, style.seconds)
        .Eased(style.ease)
        .Call(arrive)
        .Wait(1)
        .ThenDestroy();
}

// The list must not be empty; callers test it first. Removing the cell keeps two items of one
// throw from sharing a target.
CellPos GetVectorList(List<CellPos>& boxList) {
    const CellPos cell = Random::Pick(boxList);
    boxList.Remove(cell);
    return cell;
}

}  // namespace vireo
