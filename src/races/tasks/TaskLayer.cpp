// The daily task's screen, button and icon.

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "core/reward/RewardItem.h"
#include "core/widgets/MapButton.h"
#include "engine/base/Strings.h"
#include "events/album/PasterReward.h"
#include "races/tasks/TaskManager.h"

namespace vireo {
namespace {

constexpr int kPackTier = 2;
constexpr int kPackLevel = 2;
constexpr Vec2 kRewardPosition{0, 50};
constexpr Vec2 kPackPosition{0, 40};

int CurrentType() {
    return SaveManager::GetGameProgress().task_type;
}

int64_t SecondsLeftToday() {
    return kSecondsPerDay - SecondsToday();
}

/// While the album runs, a card pack stands in for the third tier's rewards.
bool PaysCardPack(int tier) {
    return tier == kPackTier && PasterManager::Instance().openCardPack;
}

}  // namespace

/// One template for each type of task.
class TaskLayer : public BaseUI {
    COMPONENT(TaskLayer, BaseUI, m_type, m_closeBtn, panel1, panel2, itemBgSprites, m_timer)

    void Start() override {
        // It waited its turn behind another, on which the task was finished.
        if (m_type != CurrentType()) return Destroy();
        m_closeBtn->OnClick(this, &TaskLayer::OnCloseEvent);
        m_timer->Run(SecondsLeftToday);
        m_tiers = TaskManager::Tiers();
        panel1->SetActive(m_tiers.Count() > 1);
        panel2->SetActive(m_tiers.Count() == 1);
        for (int tier = 0; tier < m_tiers.Count(); ++tier) InitView(tier);
    }

    Ref<Object> Slot(int tier) const { return m_tiers.Count() > 1 ? panel1->Child(tier) : panel2; }
    static std::string RewardName(int tier) { return fmt::format("rewardItem{}", tier); }

    void InitView(int tier) {
        ShowReward(tier);
        const Ref<Object> slot = Slot(tier);
        const int count = SaveManager::GetGameProgress().task_num;
        const int collect = m_tiers[tier].collect;
        if (count < collect) {
            slot->Find<Text>("green_32")->SetText(FormatProgress(count, collect));
            return slot->Find<Image>("jindubar")->SetFill(static_cast<float>(count) / static_cast<float>(collect));
        }
        for (const char* name : {"green_32", "jindubar", "jinduban", "pink_66"}) slot->Find(name)->SetActive(false);
        slot->GetComponent<Image>()->SetSprite(itemBgSprites[0]);
        const Ref<Button> claim = slot->Find<Button>("claim");
        claim->SetActive(true);
        claim->OnClick(this, [this, tier] { OnClaimEvent(tier); });
        if (!TaskManager::IsWaiting(tier)) SetClaim(tier);
    }

    void ShowReward(int tier) {
        const Ref<RewardItem> item = Instantiate<RewardItem>("UI/task/rewardItem", Slot(tier));
        item->SetName(RewardName(tier));
        item->SetLocalPosition(PaysCardPack(tier) ? kPackPosition : kRewardPosition);
        PaysCardPack(tier) ? item->InitCardPack(kPackLevel) : item->InitNewStep(m_tiers[tier].rewards[0]);
    }

    void SetClaim(int tier) {
        const Ref<Object> slot = Slot(tier);
        slot->GetComponent<Image>()->SetSprite(itemBgSprites[1]);
        slot->Find(RewardName(tier))->SetActive(false);
        Instantiate("UI/task/gou", slot)->SetLocalPosition(kRewardPosition);
        slot->Find<Button>("claim")->SetInteractable(false);
    }

    /// The screen hides; the reward's display ends by showing the head of the popup queue, which brings it back.
    void OnClaimEvent(int tier) {
        if (m_type != CurrentType() || !TaskManager::IsWaiting(tier)) return;
        SetActive(false);
        const bool isDone = TaskManager::MarkClaimed(tier);
        PaysCardPack(tier) ? OpenCardPack() : Pay(m_tiers[tier].rewards);
        GetComponent<UIInterface>()->isReward = isDone;
        isDone ? Destroy() : SetClaim(tier);
        Trigger(Event::GetTaskOpen);
    }

    static void OpenCardPack() {
        // The album stores the cards at once, so the claim must be on disk before.
        SaveManager::SaveGameData();
        SaveManager::Flush();
        OpenCardPacks({kPackLevel}, [](bool) { UIManager::ShowNextUI(); });
    }

    static void Pay(const List<RewardStep>& rewards) {
        Trigger(Event::OnGetReward, RewardConfig::FromRewards(rewards));
        SaveManager::SaveRewardData(rewards, "task_coin");
    }

    int m_type = 0;
    Ref<Button> m_closeBtn;
    /// The slots of three tiers, and the slot of a single one.
    Ref<Object> panel1, panel2;
    /// A reached tier, and a claimed one.
    List<Sprite> itemBgSprites;
    Ref<CountdownLabel> m_timer;
    List<TaskArray> m_tiers;
};
DEFINE_COMPONENT(TaskLayer)

/// Makes its object's image the icon of the current task.
class TaskIconImage : public Component {
    COMPONENT(TaskIconImage, Component, iconSprs)

public:
    void Refresh() { GetComponent<Image>()->SetSprite(iconSprs[std::max(CurrentType() - 1, 0)]); }

private:
    void Start() override { Refresh(); }

    List<Sprite> iconSprs;
};
DEFINE_COMPONENT(TaskIconImage)

/// The map's button, whose dot counts the tiers to claim.
class TaskBtnCtrl : public MapButton {
    COMPONENT(TaskBtnCtrl, MapButton, iconImage)

    void Start() override {
        MapButton::Start();
        Listen(this, Event::GetTaskOpen, &TaskBtnCtrl::SetOpen);
        Listen(this, Event::ShownCountChanged, &TaskBtnCtrl::SetOpen);
        SetOpen();
    }

    int64_t SecondsLeft() override { return SecondsLeftToday(); }
    void OnTap() override { Instantiate(fmt::format("UI/task/TaskLayer{}", CurrentType()), Global().UIRoot); }

    void SetOpen() {
        iconImage->Refresh();
        ShowDotCount(TaskManager::CountShownWaiting());
    }

    Ref<TaskIconImage> iconImage;
};
DEFINE_COMPONENT(TaskBtnCtrl)

}  // namespace vireo
