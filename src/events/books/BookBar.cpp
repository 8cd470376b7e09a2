/*
 * Shows the saved points, level and reward of the book record on a bar, and swaps an image's
 * sprite with the kind of half-week. ShowSaved sets the bar at once, while RollPoints animates it
 * by passing each tween value through ShowPoints.
 */
#include "events/books/BookBar.h"

#include "core/Core.h"
#include "core/reward/Unshown.h"
#include "engine/base/Strings.h"
#include "events/books/BookEvent.h"

namespace vireo {

DEFINE_COMPONENT(BookBar)

void BookBar::ShowSaved(const List<BookStep>& stages) {
    const BookData& data = SaveManager::GetBookData();
    // The level counts paid stages from 0, so once the last is paid it equals the count and must
    // not index the list.
    if (data.level < stages.Count()) {
        ShowPoints(Unshown::Shown(HeldKind::BookPoints, data.score), stages[data.level].needs);
        return ShowReward(stages[data.level]);
    }
    m_rolling.Kill();
    m_loadText->SetText("Completed!");
    m_loadBar->SetFill(1);
    RemoveReward();
}

void BookBar::ShowPoints(int points, int needs) {
    m_loadText->SetText(FormatProgress(std::min(points, needs), needs));
    m_loadBar->SetFill(static_cast<float>(points) / static_cast<float>(needs));
}

void BookBar::RollPoints(int from, int to, int needs) {
    const auto show = [this, needs](float points) {
        ShowPoints(static_cast<int>(std::lround(points)), needs);
        // Replaces the fill that ShowPoints took from whole points: 12.4 of 20 fills 0.62, not
        // 0.6, so the bar glides.
        m_loadBar->SetFill(points / static_cast<float>(needs));
    };
    m_rolling.Kill();
    m_rolling = Tween(this).Value(static_cast<float>(from), static_cast<float>(std::min(to, needs)), 0.4f, show);
}

void BookBar::ShowReward(const BookStep& stage) {
    RemoveReward();
    m_rewardItem = Instantiate<RewardItem>("Reward/rewardItem_tool", m_rewardPos);
    m_rewardItem->SetScale(kRewardScale);
    stage.boxKind > 0 ? m_rewardItem->InitBox(stage.boxKind) : m_rewardItem->InitStep(stage.list[0]);
}

void BookBar::RemoveReward() {
    if (m_rewardItem) std::exchange(m_rewardItem, {})->Destroy();
}

/// On an image of the book: shows the drone instead in its half of the week.
class BookIcon : public Component {
    COMPONENT(BookIcon, Component, m_sprite)

    void Start() override {
        // Read before the first swap, or the drone's sprite would be kept as the old one.
        m_oldsprite = GetComponent<Image>()->sprite;
        Listen(this, Event::BookEnd, &BookIcon::OnBookEnd);
        OnBookEnd();
    }

    void OnBookEnd() { GetComponent<Image>()->SetSprite(BookEvent::IsDrones() ? m_sprite : m_oldsprite); }

    Sprite m_sprite, m_oldsprite;
};
DEFINE_COMPONENT(BookIcon)

}  // namespace vireo
