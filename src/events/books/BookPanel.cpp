#include "events/books/BookPanel.h"

#include "core/Core.h"
#include "core/reward/Unshown.h"
#include "events/books/BookEvent.h"

namespace vireo {

DEFINE_COMPONENT(BookPanel)

void BookPanel::Start() {
    if (Global().curLevel < GameConfig::OpenBooksLevel) {
        Global().isOpenBooks = false;
        return SetActive(false);
    }
    GetComponent<Button>()->OnClick(this, &BookPanel::OnClickEvent);
    InitData();
    InitUi();
}

void BookPanel::InitData() {
    // The won level's points fill their stages when they have flown in.
    const bool isFlying = Unshown::Held(HeldKind::BookPoints) > 0;
    if (const List<RewardStep> paid = isFlying ? List<RewardStep>{} : BookEvent::PayFilledStages(); !paid.empty()) {
        // The map knows where rewards fly to only once its curtain has gone.
        constexpr float kAfterCurtain = 0.5f;
        After(kAfterCurtain, [paid] { Trigger(Event::OnGetReward, RewardConfig::FromRewards(paid)); });
    }
    BookEvent::StartIfDue();
    m_bookConfigs = BookEvent::LoadStages();
    Global().isOpenBooks = SaveManager::GetBookData().level < m_bookConfigs.Count();
    // The level after the last stage still counted points, which no give-up warning should threaten.
    if (!Global().isOpenBooks) Global().bookScore = 0;
}

void BookPanel::InitUi() {
    m_bar->ShowSaved(m_bookConfigs);
    m_bar->m_timer->RunUntil(SaveManager::GetBookData().endDate, Bind(&BookPanel::OnTimeUp));
}

void BookPanel::OnClickEvent() {
    if (m_isPaying) return;
    AudioManger::PlayButtonSound();
    const bool hasPaid = SaveManager::GetBookData().level > 0;
    Instantiate(hasPaid ? "UI/book/BookTreasure2" : "UI/book/BookTreasure1", Global().UIRoot2);
}

void BookPanel::OnTimeUp() {
    m_isTimeUp = true;
    if (m_isPaying) return;
    SetActive(false);
    m_restart = After(2, &BookPanel::BookReStart);
}

void BookPanel::BookReStart() {
    m_isTimeUp = false;
    SetActive(true);
    InitData();
    InitUi();
}

void BookPanel::SetScore(int num) {
    BookEvent::AddPoints(num);
    ShowScore(num);
}

void BookPanel::ShowScore(int num) {
    // The points may arrive just after the half-week has ended and hidden the bar.
    m_restart.Cancel();
    SetActive(true);
    StartRoutine(TakePoints(std::max(SaveManager::GetBookData().score - num, 0)));
}

}  // namespace vireo
