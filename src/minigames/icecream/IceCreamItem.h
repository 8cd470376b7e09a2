#pragma once

#include "engine/anim/Tween.h"
#include "minigames/icecream/IceCreamBoardSaveData.h"
#include "minigames/shared/BoardItem.h"

namespace vireo {

/// `Normal` is an ice cream.
enum class ItemType { Normal, Seed, Box, Pig, Coin, Tool };

inline constexpr const char* kIceCreamPictures = "UI/icecream_merge/MergeImageConfig1";

/// What stands on a cell of the ice-cream board.
class IceCreamItem : public BoardItem, public ClickHandler, public HitFilter {
    COMPONENT(IceCreamItem, BoardItem, lockSprites, starObj)

public:
    ItemType itemType = ItemType::Normal;
    /// Layers, 0 to 2. A merge into the item takes its last, and a merge beside it the second.
    int lockLv = 0;
    /// It is flying in or leaving, and takes no part in anything.
    bool isSpawning = false;

    /// A faulty id is logged, and still makes an item.
    void Init(BoardCell cell, const std::string& idstr);
    std::string GetSaveId() const;
    ElementData ToRecord() const { return {row, col, GetSaveId(), curLevel, lockLv}; }

    bool IsLocked() const { return lockLv > 0; }
    bool IsBasicElement() const { return itemType == ItemType::Normal; }
    bool IsCoinElement() const { return itemType == ItemType::Coin; }
    bool IsToolElement() const { return itemType == ItemType::Tool; }
    /// Whether a drop there leads nowhere: the cell is off the board, or its own.
    bool IsOutBroad(BoardCell cell) const;
    /// On a cell that is neither clouded nor gone from the bottom, and at rest.
    bool IsInPlay() const;
    bool IsMovable() const { return IsInPlay() && !IsLocked(); }
    /// Whether this item may be merged into the other.
    bool CanMergeWith(const Ref<IceCreamItem>& otherItem) const;

    void UpgradeLevel();
    void UnlockOneLayer();
    /// The swell of a merge.
    void SetScaleAni() { Pop(this, 1, 1.35f); }
    /// Glides to the middle of its cell.
    void SnapToGrid();

    bool AcceptsHit(Vec2) const override { return IsInPlay(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { AnswerRelease(); }
    void OnPointerClick(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    void Start() override;
    void OnDisable() override;
    void RefreshIcon();
    void RefreshLockState();
    void MaxLevelScaleAnimation();
    void ReturnToBoard();
    /// False when the board refuses.
    bool Drop();

    /// For one layer and for two.
    List<Sprite> lockSprites;
    /// Marks what is at its top level or can be tapped.
    Ref<Object> starObj;

    Tween m_maxSeq;
};

}  // namespace vireo
