#include "obstacles/hits/ThrownItem.h"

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

}  // namespace

void ThrownItem::Launch(const Ref<Object>& flyer, Action land) const {
    const CellPos target = cells.front();
    const float delay = style.stagger * index;
    Mark(cells, style.mark);
    const Ref<Element> tempBox = style.pinsTheTarget ? DoObj().Element_Arr[target] : nullptr;
    if (tempBox) tempBox->m_jumping = true;

    flyer->SetLocalPosition(from + Vec2(0, style.lift));
    flyer->SetSortingOrder(kFlightOrder);
    flyer->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
    if (style.popIn > 0) PopIn(flyer, style.popIn, delay);
    Ref<Object> trail;
    if (style.trail) {
        trail = Instantiate(style.trail, flyer);
        trail->SetAsFirstSibling();
        trail->DestroyAfter(2);
    }

    const auto arrive = [=, cells = cells, busy = Control().m_flyNum.Share()] {
        busy->Release();
        if (trail) trail->SetParent(flyer->Parent());
        flyer->Destroy();
        Mark(cells, 0);
        if (tempBox) tempBox->m_jumping = false;
        AudioManger::PlaySound("m_jumpdown");
        land();
    };
    const Vec2 to = DoObj().GetPoint(target.x, target.y);
    Tween(flyer).Wait(delay).Jump(to, style.height, style.seconds).Eased(style.ease).Call(arrive);
}

CellPos GetVectorList(List<CellPos>& boxList) {
    const CellPos cell = Random::Pick(boxList);
    boxList.Remove(cell);
    return cell;
}

}  // namespace vireo
