#pragma once

#include "core/reward/Reward.h"
#include "minigames/icecream/IceCreamItem.h"
#include "minigames/icecream/IceCreamTarget.h"

namespace vireo {

/// The ice-cream board's screen. Milk brings ice creams, and each new highest level opens clouds further up. Every
/// change is saved at once.
class IceCreamScene : public BoardScreen {
    COMPONENT(IceCreamScene, BoardScreen, itemObj, cloubObj, cloubLockObj, cloudRoot, elementRoot, milkText,
              iceCreamTarget, bigRewardBox, shopBtn, seedBtn, removeListBtn, removeNumText, cloudKeyFlyDuration,
              boardMoveDuration)

public:
    static constexpr float GridSize = 95;

    /// Empty while the board is not open.
    static Ref<IceCreamScene>& Instance() { return AppLocal<Ref<IceCreamScene>>(); }
    /// The first visit's guide is still to come: it is over once its milk is booked, once it has let go, or once the
    /// player has left the board with it. A kill or a quit before that brings it again.
    static bool IsGuideDue();
    /// What a kill left owed of a tap on the milk, the guide's among them, or of the grand prize's claim. Early at a
    /// launch, before any other payment changes the same saves, and before the board is laid out.
    static void PayOwed();
    /// The record without its `elements`, which the grid holds.
    const IceCreamBoardSaveData& State() const { return m_state; }
    Ref<Object> ItemRoot() const { return elementRoot; }

    // The grid and the queue, in IceCreamGrid.cpp.
    /// In `ItemRoot`; the cell may be fractional.
    static Vec2 GetPoint(Vec2 cell);
    static Vec2 GetPoint(BoardCell cell) { return GetPoint(Vec2(cell.x, cell.y)); }
    /// May lie off the board.
    static BoardCell GetRowCol(Vec2 position);
    bool IsInsideBoard(BoardCell cell) const { return merge_Arr.Contains(cell.x, cell.y); }
    /// On the board, and not in the lines that have left play.
    bool IsActiveBoardCell(BoardCell cell) const;
    bool IsCloudCovered(BoardCell cell) const { return IsInsideBoard(cell) && cloudObj_Arr[cell.x][cell.y]; }
    bool IsOpenCell(BoardCell cell) const { return IsActiveBoardCell(cell) && !IsCloudCovered(cell); }
    Ref<IceCreamItem> GetItem(BoardCell cell) const;
    /// Bottom line first, from the left.
    List<Ref<IceCreamItem>> Items() const;
    /// Queues so many ice creams of level 1.
    void AddremovedElements(int overflowCount);
    /// Brings the queue's oldest item onto the board.
    void OnRemoveListEvent();

    // Merging, in IceCreamMerging.cpp. The first two give false, and change nothing, when the rules refuse.
    bool CombineItems(const Ref<IceCreamItem>& movingItem, const Ref<IceCreamItem>& targetItem);
    bool MoveOrSwapItem(const Ref<IceCreamItem>& movingItem, BoardCell target);
    /// Merges every pair of the lowest level that has one.
    bool TryAutoCombineLowestLevel();
    /// The button, which leaves the guide's pair alone.
    void AutoCombineLowestLevel();

    // Milk and items that are used up, in IceCreamTreats.cpp.
    void OnSeedEvent();
    /// A single tap uses the item, if it is one that can be used.
    void HandleItemDoubleClick(const Ref<IceCreamItem>& item);

    void Close() override;
    void OnInfoEvent() override;
    void OnAutoEvent() override { AutoCombineLowestLevel(); }
    /// A drag has ended.
    void HideGuide2();

private:
    static constexpr const char* kRewardTable = "UI/icecream_merge/IcecreamBoxReward";
    static constexpr const char* kRewardReason = "icecream_merge";
    /// The stages before it are the boxes'.
    static constexpr int kGrandPrizeStage = 3;

    /// Of a tap on the milk, in IceCreamTreats.cpp.
    static void PayOwedMilk();

    /// The guide waits for the seed button, for its ice cream to land, and for a drag.
    enum class GuideStep { None, Seed, Landing, Drag };

    /// How an item jumps into its cell.
    struct Flight {
        float height, growSeconds;
    };
    static constexpr Flight kSpawnFlight{57, 0.35f}, kGiftFlight{61.75f, 0.3f};

    // IceCreamScene.cpp
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnShopEvent();
    void OnShowBigReward();
    void AwardGrandPrize();
    void ShowOwedGrandPrize();
    void StartGuideOnce();
    /// The guide is over, and the month's popup of the queue has been seen.
    void EndGuide();
    void GuideTip1();
    /// Places the guide's ice cream, which the tap saves, and waits for it to land.
    Routine JumpGuideElement();
    void GuideTip2();

    // IceCreamGrid.cpp
    static List<BoardCell> AllCells();
    int InactiveLines() const { return IceCreamRules::GetInactiveBottomColumnCount(m_state.currentCloudOrder); }
    void LoadMap();
    void FirstLoadMap();
    void LoadMapFromSave(const IceCreamBoardSaveData& saveData);
    void SaveBoard() const;
    Ref<IceCreamItem> CreateItem(BoardCell cell, const std::string& id);
    void RemoveBoardItem(const Ref<IceCreamItem>& item);
    List<BoardCell> EmptyCells() const;
    /// Fewer when the board has no more.
    List<BoardCell> TryGetRandomEmptyCells(int requiredCount) const;
    /// Flies each item to a random empty cell, and queues those for which there is none. It does not save.
    void SpawnOrStore(const List<ElementData>& items, Vec2 worldPosition, Flight flight = kSpawnFlight);
    void PlayItemSpawnAnimation(const Ref<IceCreamItem>& item, Vec2 spawnWorldPosition, Flight flight = kSpawnFlight);
    void RefreshRemovedElementUI();

    // IceCreamMerging.cpp
    void UnlockAdjacentSecondLayer(BoardCell centre);
    void UnlockSecondLayerAt(BoardCell cell);
    void SpawnBasicMergeRewards(const Ref<IceCreamItem>& mergedItem);

    // IceCreamClouds.cpp
    void LoadCloudMap();
    void InitCloud(bool ani);
    void UpdateCloudLockPosition(bool hasClouds);
    void UpdateHighestMergedLevel(const Ref<IceCreamItem>& mergedItem);
    void SyncTargetUnlockIndex(bool animateScroll);
    void PlayTemporaryKeyAndAdvanceCloud(const Ref<Object>& temporaryKey);
    void CancelCloudKeyAnimation();
    void SyncCloudOrderToHighestMergedLevel();
    void ArchiveInactiveBottomRows();
    void UpdateBoardPosition(bool animate);
    void DestroyPendingRemovedItems();

    // IceCreamTreats.cpp
    /// The milk button's work; for the guide, its one ice cream on its cell.
    void SpendMilk(bool isGuide);
    void InitSeedUI();
    void AddSeedUI();
    void ConsumeSeedItem(const Ref<IceCreamItem>& item);
    void ConsumeBoxItem(const Ref<IceCreamItem>& item);
    void ConsumePigItem(const Ref<IceCreamItem>& item);
    void SpawnPigCoinRewards(Vec2 spawnWorldPosition, int lv);
    void ConsumeMaxToolItem(const Ref<IceCreamItem>& item);
    void ConsumeMaxCoinItem(const Ref<IceCreamItem>& item);
    /// Trades a coin or tool at its top level for the rewards.
    void CashIn(const Ref<IceCreamItem>& item, const List<RewardStep>& rewards);
    Routine ShowRewardIcons(List<RewardStep> rewards, Vec2 worldPosition);

    Ref<Object> itemObj, cloubObj;
    /// The padlock on the clouds that open next.
    Ref<Object> cloubLockObj;
    Ref<Object> cloudRoot, elementRoot;
    Ref<Text> milkText;
    Ref<IceCreamTarget> iceCreamTarget;
    Ref<Button> bigRewardBox, shopBtn, removeListBtn;
    /// Its children are one icon for each ice cream that a milk brings.
    Ref<Button> seedBtn;
    Ref<Text> removeNumText;
    float cloudKeyFlyDuration = 0.6f;
    float boardMoveDuration = 0.5f;

    IceCreamBoardSaveData m_state;
    Grid<Ref<IceCreamItem>> merge_Arr{IceCreamRules::MapRow, IceCreamRules::MapCol};
    Grid<Ref<Object>> cloudObj_Arr{IceCreamRules::MapRow, IceCreamRules::MapCol};
    Grid<int> couldOrder_Arr{IceCreamRules::MapRow, IceCreamRules::MapCol};
    Ref<Object> temporaryCloudKey;
    Tween cloudKeyTween, boardMoveTween;
    float boardInitialAnchoredY = 0;
    /// Already queued, but still standing on the board while it slides.
    List<Ref<IceCreamItem>> pendingRemovedItems;
    GuideStep m_guideStep = GuideStep::None;
    /// The guide has come up in this visit and is not over.
    bool m_isGuideOpen = false;
};

}  // namespace vireo
