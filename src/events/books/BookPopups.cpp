// The collection's start popup and its list of stages.

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "core/reward/Bubbles.h"
#include "engine/base/Strings.h"
#include "engine/ui/controls/ScrollView.h"
#include "events/album/PasterManager.h"
#include "events/books/BookBar.h"
#include "events/books/BookEvent.h"

namespace vireo {
namespace {

constexpr const char* kStartLayer = "UI/layer/StartLayer";

}  // namespace

/// A popup that carries the bar, and hides when the half-week ends.
class BookPopup : public BaseUI {
    COMPONENT(BookPopup, BaseUI, m_closeBtn, m_bar, m_title, m_frame, m_bgSprite)

protected:
    void Start() override {
        m_closeBtn->OnClick(this, &BookPopup::OnCloseEvent);
        m_bookConfigs = BookEvent::LoadStages();
        m_level = SaveManager::GetBookData().level;
        m_bar->ShowSaved(m_bookConfigs);
        m_bar->m_timer->RunUntil(SaveManager::GetBookData().endDate, Bind(&BookPopup::OnTimeUp));
        if (!BookEvent::IsDrones()) return;
        m_title->SetText("Drone Derby");
        m_frame->SetSprite(m_bgSprite);
    }

    List<BookStep> m_bookConfigs;
    int m_level = 0;

private:
    void OnTimeUp() {
        SetActive(false);
        // Hidden at the head of the queue, it would hold every other popup back.
        if (const auto queued = GetComponent<UIInterface>()) UIManager::RemoveUIList(queued, false);
    }

    Ref<Button> m_closeBtn;
    Ref<BookBar> m_bar;
    Ref<Text> m_title;
    Ref<Image> m_frame;
    /// The frame in drone half-weeks.
    Sprite m_bgSprite;
};
DEFINE_COMPONENT(BookPopup)

/// Announces the half-week, and leads to the level's start screen.
class BookBeginLayer : public BookPopup {
    COMPONENT(BookBeginLayer, BookPopup, m_playBtn, m_detailText)

    void Start() override {
        BookPopup::Start();
        m_playBtn->OnClick(this, &BookBeginLayer::OnPlayEvent);
        if (!BookEvent::IsDrones()) return;
        m_detailText->SetText(
            "Collect {} to win the reward!\nComplete all steps for the grand prize!",
            Counted(m_bookConfigs[std::min(m_level, m_bookConfigs.Count() - 1)].needs, "drone", "drones"));
    }

    void OnPlayEvent() {
        AudioManger::PlayButtonSound();
        // The start screen may be open beneath already, asked for by a minigame's board; then that one comes first.
        UIManager::OpenFirst(kStartLayer);
        DropCovered();
        Destroy();
    }

    Ref<Button> m_playBtn;
    Ref<Text> m_detailText;
};
DEFINE_COMPONENT(BookBeginLayer)

/// One stage on the path.
class BookItem : public Component {
    COMPONENT(BookItem, Component, m_levelText, m_rewardItem, m_gouObj, m_suoObj, m_levelDot, m_dotSp, m_bgBtn)

public:
    void InitData(int level, const RewardStep& step) {
        m_levelText->SetText(level);
        m_rewardItem->InitStep(step);
    }

    void InitBox(int level, const List<RewardStep>& rewards, int kind) {
        m_levelText->SetText(level);
        m_rewardList = rewards;
        m_rewardItem->InitBox(kind);
    }

    void SetCompleted() {
        SetUnlock();
        m_gouObj->SetActive(true);
        m_levelDot->SetSprite(m_dotSp);
        m_rewardItem->SetActive(false);
        m_bgBtn->SetInteractable(false);
    }

    void SetUnlock() { m_suoObj->SetActive(false); }

    void TakeGlow(const Ref<Object>& glow) {
        glow->SetActive(true);
        glow->SetParent(this);
        glow->SetLocalPosition(m_levelDot->Parent()->LocalPosition());
        glow->SetAsFirstSibling();
    }

private:
    void Start() override { m_bgBtn->OnClick(this, &BookItem::OnClickEvent); }

    void OnClickEvent() {
        const bool isChest = m_rewardList.Count() > 1;
        const auto bubble =
            Instantiate<ShowTextObj>(isChest ? "UI/vireopass/showBoxes" : "UI/vireopass/showTextObj", this);
        if (isChest) bubble->GetComponent<ShowBoxes>()->SetReward(m_rewardList);
        bubble->ShowText("Collect more books to unlock this stage!");
        const bool above = WorldPosition().y < -1;
        bubble->SetLocalPosition({57, above ? 110 : -110});
        above ? bubble->MiddleDown() : bubble->MiddleUp();
    }

    Ref<Text> m_levelText;
    Ref<RewardItem> m_rewardItem;
    /// The tick and the lock.
    Ref<Object> m_gouObj, m_suoObj;
    Ref<Image> m_levelDot;
    /// The dot once it is passed.
    Sprite m_dotSp;
    Ref<Button> m_bgBtn;
    /// Only of a chest.
    List<RewardStep> m_rewardList;
};
DEFINE_COMPONENT(BookItem)

/// All the stages as a path that climbs from the first to the grand prize.
class BookLayer : public BookPopup {
    COMPONENT(BookLayer, BookPopup, m_InfoBtn, m_scrollRect, m_startItem, m_endItem, m_contentItem, m_guangObj)

    static constexpr float kRowHeight = 187;

    void Start() override {
        BookPopup::Start();
        m_InfoBtn->OnClick(this, &BookLayer::OnShowInfoEvent);
        InitView();
        ScrollToStage();
    }

    void InitView() {
        const List<Ref<BookItem>> rows = CreateRows();
        for (int i = 0; i < rows.Count(); ++i) {
            const BookStep& stage = m_bookConfigs[i];
            const bool showsChest = stage.boxKind > 0 && i >= 2 && i < rows.Count() - 1;
            showsChest ? rows[i]->InitBox(i + 1, stage.list, stage.boxKind) : rows[i]->InitData(i + 1, stage.list[0]);
            if (i < m_level) rows[i]->SetCompleted();
        }
        if (m_level >= rows.Count()) return;
        rows[m_level]->SetUnlock();
        rows[m_level]->TakeGlow(m_guangObj);
    }

    /// In the order of the stages, from the bottom up.
    List<Ref<BookItem>> CreateRows() {
        List<Ref<BookItem>> rows{m_startItem, m_contentItem};
        while (rows.Count() < m_bookConfigs.Count() - 1) {
            rows.push_back(Clone<BookItem>(m_contentItem, m_scrollRect->content));
            rows.back()->SetName(fmt::format("stage{}", rows.Count()));
            rows.back()->SetAsFirstSibling();
        }
        rows.push_back(m_endItem);
        m_endItem->SetAsFirstSibling();
        return rows;
    }

    /// The content's height that shows the path from the second stage on.
    static float ContentStartPos() {
        const bool withPacks = PasterManager::Instance().openCardPack;
        if (BookEvent::IsDrones()) return withPacks ? 3895 : 3075;
        return withPacks ? 4715 : 3895;
    }

    void ScrollToStage() {
        m_scrollRect->SetVerticalPosition(0);
        if (m_level < 2) return;
        const float height = ContentStartPos() - kRowHeight * static_cast<float>(m_level - 2);
        m_scrollRect->content->SetAnchoredPosition({0, std::clamp(height, 0.f, m_scrollRect->Range().y)});
    }

    void OnShowInfoEvent() {
        AudioManger::PlayButtonSound();
        OpenOver("UI/book/BookTreasure1");
    }

    Ref<Button> m_InfoBtn;
    Ref<ScrollView> m_scrollRect;
    /// The rows of the first stage, of the last, and of the second, which is the model of the rest.
    Ref<BookItem> m_startItem, m_endItem, m_contentItem;
    Ref<Object> m_guangObj;
};
DEFINE_COMPONENT(BookLayer)

}  // namespace vireo
