#pragma once

#include "core/reward/Reward.h"
#include "engine/ui/Text.h"
#include "minigames/merge/MergeData.h"
#include "minigames/shared/BoardItem.h"

namespace vireo {

/// What stands on a cell of the merge board: an item, a reward box, or the box that is releasing its items.
class MergeItem : public BoardItem {
    COMPONENT(MergeItem, BoardItem, jinduBg, jinduBar, jingduText, okBgObj, gouObj)

public:
    static constexpr const char* kSeedCode = "seed";

    /// Its code in the save.
    std::string mergeIdStr;
    /// Of kind 0 for a box.
    MergeId mergeId;
    int maxEnergy = 0, curEnergy = 0;
    bool isLocked = false;
    bool isSeed = false;
    /// It has its cell, and is hidden in the box that is still on its way to release it: it takes no drop, and no
    /// order counts it yet.
    bool isLanding = false;
    /// An order asks for it.
    bool isOkOrder = false;
    /// It has had its turn in the running auto-merge.
    bool isMark = false;

    void Init(BoardCell cell, const std::string& id);
    void InitSeedBox(BoardCell cell);
    /// The look of a box that waits for room.
    void SetSeedBoxWait();
    MergeData ToRecord() const { return {mergeIdStr, row, col, maxEnergy, curEnergy, isLocked}; }

    /// Also locks it.
    void SetEnergy(int cur_energy, int max_energy);
    void setIsLock(bool isLock);
    int NeedEnergy() const { return std::max(maxEnergy - curEnergy, 0); }
    /// It unlocks a second after the energy is complete; the bar shows the energy's coming `delay` seconds later.
    void AddEnergy(int num, float delay = 0);

    /// Whether the auto-merge and the hint may pair it.
    bool IsFreeToPair() const { return mergeId.kind > 0 && !isLocked && !isMark && !isOkOrder && !IsMaxLevel(); }
    void UpdateLevel();
    void SetOrderOk(bool flag);
    /// Nudges the picture towards that cell.
    void SetTipAction(BoardCell partner);
    void ResetTip();
    void PopAction();
    /// Whether a drop there leads nowhere: the cell is off the board, or its own.
    bool IsOutBroad(BoardCell cell) const;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    static constexpr int kGrandBoxLevel = 8;

    // MergeItem.cpp
    void Start() override;
    void Update() override;
    void InitBox(const std::string& idstr);
    void ShowLevel();
    void SetLook(Sprite sprite, float scale);
    void ShowOrderMark(bool shown);
    void OnSelectElement();
    Routine AddEnergyAtcion(int startEnergy, float delay);
    void Unlock();
    BookStep BoxStage() const;
    void GetBoxReward();

    // MergeItemInput.cpp
    bool TakesTouches() const;
    void Drop();
    void ExplainLock();
    void PreviewBox();

    Ref<Object> jinduBg;
    Ref<Image> jinduBar;
    Ref<Text> jingduText;
    Ref<Object> okBgObj, gouObj;

    float iconLocalScale = 1;
    bool m_isRewardBox = false;
    /// A tap has opened the progress panel, and the next touch closes it.
    bool isShow = false;
    /// Energy has arrived and its animation has yet to begin.
    bool isAction = false;
};

}  // namespace vireo
