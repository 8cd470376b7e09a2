// The won level's book or drone points fly into their bar, which has booked them and holds them back until they land.

#include "core/Core.h"
#include "core/reward/Unshown.h"
#include "events/books/BookEvent.h"
#include "events/books/BookPanel.h"
#include "map/MainControl.h"

namespace vireo {
namespace {

/// A "x2" badge hops onto the points.
Routine ShowDoubling(Ref<Text> label, int doubled) {
    const Ref<Object> badge = Instantiate("game_prefabs/doublePai", Global().UIRoot);
    Utils::PopScale(badge, 0, 1);
    co_await Wait(0.4f);
    Tween(badge).Jump({50, -50}, 50, 0.6f).Fade(0, 0.3f).Delay(0.5f).ThenDestroy();
    co_await Wait(0.6f);
    label->SetText("+{}", doubled);
    co_await Wait(0.2f);
}

}  // namespace

/// The return sequence goes on when the bar has shown the points.
void MainControl::ShowBookScore() {
    // The bar rolls up to what has been booked.
    const int points = Unshown::Held(HeldKind::BookPoints);
    Unshown::ReleaseAll(HeldKind::BookPoints);
    const Ref<BookPanel> panel = m_bookPanel->GetComponent<BookPanel>();
    panel->SetStartBtnPos(m_startBtn->WorldPosition());
    panel->SetEndAction(Bind(&MainControl::VireoPassAction));
    panel->ShowScore(points);
}

Routine MainControl::PlayBookAction() {
    const int earned = Unshown::Held(HeldKind::BookPoints);
    // The double reward's "x2" comes after them.
    const int points = Global().doubleReward ? earned / 2 : earned;
    co_await Wait(0.6f);
    const Ref<Image> dimming = Instantiate<Image>("UI/book/bookNode", Global().UIRoot);
    const Ref<Object> shine = Instantiate("UI/book/BigBook", dimming);
    const Ref<Object> item = dimming->Child(0);
    const Ref<Text> label = item->GetComponentInChildren<Text>(true);
    const Ref<Object> barHome = m_bookPanel->Parent();
    shine->SetAsFirstSibling();
    label->SetText("+{}", points);
    Tween(dimming).Fade(0.8f, 0.2f);
    Utils::PopScale(item, 0.1f, 1);
    m_bookPanel->SetParent(dimming);
    item->SetAsLastSibling();
    co_await Wait(0.1f);

    AudioManger::PlaySound("book1");
    co_await Wait(0.4f);
    if (earned != points) co_await ShowDoubling(label, earned);
    co_await Wait(0.4f);

    AudioManger::PlaySound("book3");
    const Vec2 target = m_bookPanel->Child(1)->WorldPosition();
    Tween(dimming).Wait(0.2f).Fade(0, 0.2f);
    Tween(item).JumpWorld(target, -2, 0.7f).Scale(0.54f, 0.7f);
    Tween(shine).Fade(0, 0.2f).ThenDestroy();
    co_await Wait(0.7f);

    item->Destroy();
    AudioManger::PlaySound("book2");
    Instantiate("UI/book/BookMark", m_canvasRoot)->SetWorldPosition(target);
    ShowBookScore();
    co_await Wait(0.6f);
    m_bookPanel->SetParent(barHome);
    dimming->Destroy();
}

}  // namespace vireo
