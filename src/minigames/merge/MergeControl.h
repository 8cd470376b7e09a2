#pragma once

#include "minigames/merge/MergeItem.h"
#include "minigames/merge/orders/OrderMgr.h"

namespace vireo {

/// The merge board's screen. Boxes bring items, merged items fill orders, and the orders' energy unlocks the board.
class MergeControl : public BoardScreen {
    COMPONENT(MergeControl, BoardScreen, itemObj, boxBtn, shopBtn, sellBtn, orderMgr, bottomPanel1, bottomPanel2,
              m_sellTitle, m_sellIcon, m_sellValue, boxNumText, curboxNumText)

public:
    static constexpr int MapRow = 7, MapCol = 9;
    static constexpr float GridSize = 96;

    /// A box's release or an auto-merge is running.
    bool isMerging = false;
    /// An order is being completed, and the items take no input.
    bool isTouch = false;

    /// Empty while the board is not open.
    static Ref<MergeControl>& Instance() { return AppLocal<Ref<MergeControl>>(); }
    Ref<OrderMgr> Orders() const { return orderMgr; }

    // The grid, in MergeGrid.cpp. Board order is top line first, from the left.
    static Vec2 GetPoint(BoardCell cell);
    /// May lie off the board.
    static BoardCell GetRowCol(Vec2 position);
    bool IsOnBoard(BoardCell cell) const { return merge_Arr.Contains(cell.x, cell.y); }
    Ref<MergeItem> GetMergeItem(BoardCell cell) const { return IsOnBoard(cell) ? merge_Arr[cell.x][cell.y] : nullptr; }
    /// In board order.
    List<Ref<MergeItem>> Items() const;
    List<BoardCell> GetEmptyVec() const;
    bool HasEmptyCell() const { return !GetEmptyVec().empty(); }
    /// The first unlocked item with this id, out of its box.
    Ref<MergeItem> FindMergeItem(std::string_view mergeId) const;
    void SetEmpty(BoardCell cell) { merge_Arr[cell.x][cell.y] = nullptr; }
    void RemoveItem(const Ref<MergeItem>& item);
    void CombineItem(const Ref<MergeItem>& rising, const Ref<MergeItem>& consumed);
    /// Swaps the contents of the item's cell and the target.
    void ChangeMergeItem(const Ref<MergeItem>& item, BoardCell target);

    // Boxes, in MergeBoxes.cpp.
    void OnBoxEvent();
    /// After cells have come free: lets a waiting box go on, and saves.
    void AutoJumpElement();

    // The rest of the play.
    void Close() override;
    void OnCloseEvent() override;
    void OnInfoEvent() override { OpenPopup("UI/merge/MergeGuide2"); }
    void OnAutoEvent() override;
    void OnSellEvent();
    void ShowMergeSell(const Ref<MergeItem>& item);
    void HideMergeSell();
    /// Shares energy among the locked items that need the least, at most three at a time. It is theirs at once; its
    /// flight from there sets off `delay` seconds later.
    void SetEnergyAction(Vec2 worldPosition, int count, float delay = 0);
    void RemoveMergeLockList(const Ref<MergeItem>& item) { mergeLockList.Remove(item); }
    /// Marks the items that orders ask for, and the orders' entries that are on the board.
    void UpdateUi();
    /// The items' marks alone.
    void CheckBroadAndOrder();
    void ResetTip() { ShowTipTime = 0; }
    void StopTip() { ShowTipTime = kHintStopped; }

    // The guide, in MergeGuide.cpp. Each does nothing unless the guide stands at its step.
    /// An item is being dragged.
    void HideGuide2();
    /// An order can be completed.
    void GuideTip3();
    /// An order has been completed; true when it was the guide's.
    bool HideGuide3();

private:
    static constexpr int kHintStopped = 100;

    void Awake() override { Instance() = this; }
    void Start() override;
    void OnShopEvent() { OpenPopup("UI/merge/MergeShop"); }
    void OnMergeAddItem(const std::string& id);
    Routine AutoMergeAtcion();
    void SendEnergy(Vec2 worldPosition, const Ref<MergeItem>& item, int amount, float delay);
    void ShopTipTimer();
    void ShowTip();

    // MergeGrid.cpp
    void LoadMap();
    void FirstLoadMap();
    void LoadSavedMap();
    void OnSaveMergeData();
    Ref<MergeItem> CreateItem(BoardCell cell, const std::string& id);
    /// The first other item that may be paired with this one.
    Ref<MergeItem> FindMergeItem2(const Ref<MergeItem>& item) const;

    // MergeBoxes.cpp
    void ShowBoxNum();
    void AddBoxes(int count);
    Ref<MergeItem> FindSeedBox() const;
    void ResumeInterruptedBox();
    /// Books the cells of the box's items, and whether it waits, and saves them: the release routine, `delay` seconds
    /// later, only shows them.
    void OpenBox(const Ref<MergeItem>& box, float delay, bool isGuided = false);
    /// The items it books.
    List<Ref<MergeItem>> ReleaseItems(const Ref<MergeItem>& box);
    /// An item of the box, on its cell but hidden in the box until the release.
    Ref<MergeItem> BookItem(BoardCell cell, MergeId id);
    Routine JumpElement(Ref<MergeItem> box, List<Ref<MergeItem>> items, float delay, bool isGuided);
    void EndMerging();

    // MergeGuide.cpp
    void GuideTip1();
    void PointAtBox(std::string text);
    void HideGuide();
    /// Books the guide's three items in place of the box's ten; nothing when there is no room for them.
    std::optional<List<Ref<MergeItem>>> JumpGuideElement(const Ref<MergeItem>& box);
    void GuideTip2();
    void GuideTip4();

    Ref<Object> itemObj;
    Ref<Button> boxBtn, shopBtn, sellBtn;
    Ref<OrderMgr> orderMgr;
    /// The sell panel, and what stands there while nothing is selected.
    Ref<Object> bottomPanel1, bottomPanel2;
    Ref<Text> m_sellTitle, m_sellValue;
    Ref<Image> m_sellIcon;
    /// Boxes opened this month, for debug mode, and boxes in hand.
    Ref<Text> boxNumText, curboxNumText;

    Grid<Ref<MergeItem>> merge_Arr{MapRow, MapCol};
    /// In the order in which energy reaches them.
    List<Ref<MergeItem>> mergeLockList;
    Ref<MergeItem> selectMergeItem;
    /// Idle seconds.
    int ShowTipTime = 0;
    /// `AutoJumpElement` was called while the board was busy.
    bool m_jumpIsDue = false;
};

}  // namespace vireo
