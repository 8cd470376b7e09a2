/*
 * Shows the chain on the map's button and in a popup with a sliding window of three steps. The
 * saved index and the skipped range decide which steps the window holds. Each frame claims for
 * itself and then fires `Event::UnlockNextStep`, on which the popup refreshes the dot, unlocks the
 * next frame, appends a step at the end and drops the claimed one.
 */
#include "engine/io/Resources.h"
#include "offers/chain/CicleChain.h"
#include "offers/chain/CicleFrame.h"
#include "offers/shared/OfferButton.h"
#include "offers/shared/OfferPopup.h"

namespace vireo {

/// "UI/pack/CirclePackBtn": the half week's countdown, and the steps left in the current group.
class CiclePackBtn : public OfferButton {
    COMPONENT(CiclePackBtn, OfferButton)

    void Start() override {
        OfferButton::Start();
        if (!m_isIcon) return;
        Listen(this, Event::UpdateCiclepackDot, &CiclePackBtn::UpdateDot);
        UpdateDot();
    }

    int64_t SecondsLeft() override {
        return SaveManager::GetGameProgress().cicle_type == 0 ? SecondsUntilWeekday(Friday) : SecondsUntilNext(Monday);
    }

    void UpdateDot() {
        using CicleChain::kGroupSize;
        const int index = SaveManager::GetGameProgress().cicle_pack_index;
        Log::Info("cicle_pack_index {}", index);
        // Index 4 leaves 2 and index 5 leaves 1. The outer remainder makes a finished group, such
        // as index 3, show 0; only an untouched chain shows the full 3.
        ShowDotCount(index <= 0 ? kGroupSize : (kGroupSize - index % kGroupSize) % kGroupSize);
    }
};
DEFINE_COMPONENT(CiclePackBtn)

/// "UI/pack/CirclePack": the chain's next three steps.
class CiclePack : public OfferPopup {
    COMPONENT(CiclePack, OfferPopup, timeObj, m_rewardPanel, m_rewardFrame)

    static constexpr int kFramesShown = 3;

    void Start() override {
        OfferPopup::Start();
        m_closeBtn->SetScale(scale);
        timeObj->SetScale(scale);
        configs = Resources::LoadTable<BookConfigs>("Configs/CiclePackConfigs");
        InitView();
        Listen(this, Event::UnlockNextStep, &CiclePack::UnlockNextStep);
    }

    void InitView() {
        const int next = SaveManager::GetGameProgress().cicle_pack_index;
        const CicleChain::SkipRange skipped = CicleChain::Skipped(next);
        // In the last group the window starts at its first step even when that is claimed: with 25
        // next, the frames are 24, 25 and 26, and 24 is shown as claimed.
        const int first = std::clamp(next, 0, CicleChain::kLastGroup);
        for (int step = first; step < configs.list.Count() && m_frameList.Count() < kFramesShown; ++step) {
            if (skipped.Contains(step)) continue;
            const Ref<CicleFrame> frame = AddFrame(step);
            // The first frame is unlocked even if it is not `next`, because `next` itself may be
            // skipped: with 3 next and a range from 3 to before 12, the first frame is 12.
            if (m_frameList.Count() == 1 || step == next) frame->SetUnlock(true, false);
            if (step < next) frame->SetClaim();
        }
    }

    Ref<CicleFrame> AddFrame(int step) {
        const auto frame = Clone<CicleFrame>(m_rewardFrame, m_rewardPanel);
        frame->SetName(fmt::format("step{}", step));
        frame->SetActive(true);
        frame->SetData(step, configs.list[step]);
        m_frameList.push_back(frame);
        return frame;
    }

    /// The frame has already moved the saved chain on, together with its grant.
    void UnlockNextStep(int claimed) {
        const int next = claimed + 1;
        Trigger(Event::UpdateCiclepackDot);
        if (next < configs.list.Count()) {
            // Before the last group the claimed frame is at 0 and its successor at 1. In the last
            // group frames are not removed, so claiming 25 unlocks position 2.
            const int position = std::max(next - CicleChain::kLastGroup, 1);
            Log::Info("iiii {}", position);
            m_frameList[position]->SetUnlock(true, true);
        }
        m_closeBtn->SetInteractable(true);
        AddNextStep(next);
        // Only now, as the position above still counts the claimed frame.
        if (claimed < CicleChain::kLastGroup) m_frameList.RemoveAt(0);
    }

    void AddNextStep(int next) {
        // Worked out anew for each claim, as a buy just made may have widened the range. After
        // claiming 0 with frames 0 to 2 shown and a range from 3 to before 12, step 12 is added.
        const CicleChain::SkipRange skipped = CicleChain::Skipped(next);
        const int following = m_frameList.back()->Index() + 1;
        const int step = skipped.Contains(following) ? skipped.end : following;
        Log::Info("index {}", step);
        if (step < configs.list.Count()) AddFrame(step);
    }

    void OnCloseEvent() override {
        // The button's state doubles as the mark of a running claim, so a close that arrives by
        // another way is refused too.
        const bool isClaiming = !m_closeBtn->interactable;
        if (isClaiming) return;
        m_closeBtn->SetActive(false);
        timeObj->SetActive(false);
        OfferPopup::OnCloseEvent();
    }

    Ref<Object> timeObj;
    Ref<Object> m_rewardPanel;
    Ref<CicleFrame> m_rewardFrame;
    BookConfigs configs;
    List<Ref<CicleFrame>> m_frameList;
};
DEFINE_COMPONENT(CiclePack)

}  // namespace vireo
