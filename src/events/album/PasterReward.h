#pragma once

#include "core/reward/RewardCtrl.h"
#include "engine/anim/Skeleton.h"
#include "events/album/PasterItemCtrl.h"
#include "events/album/PasterManager.h"

namespace vireo {

/// Opens one card pack: a tap tears it open, and a second claims the cards. For several packs use `OpenCardPacks`.
class PasterReward : public Component, public ClickHandler {
    COMPONENT(PasterReward, Component, m_skeleton, m_tilleObj, m_tapObj, m_kuangObj, kuangSprites, packageObj, cardObj,
              recycleBtn)

public:
    /// A new "Prefabs/PasterReward", already initialised.
    static Ref<PasterReward> Open(int level, RewardAction action, const Ref<Object>& parent);
    /// As `Open`, for a pack drawn already.
    static Ref<PasterReward> Show(DrawnPack pack, RewardAction action, const Ref<Object>& parent);
    /// Where card `index` of `count` is laid out.
    static Vec2 getRewardItemPos(int index, int count);

    /// Shows a pack of level 1 to 6 whose cards, and the stars of its duplicates, are stored. `action`, which may be
    /// empty, runs with false when this popup and the prizes of the groups that it completed have closed.
    void Init(RewardAction action, DrawnPack pack);
    void OnPointerClick(const PointerEvent&) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void SlideIn();
    Routine OpenPack();
    List<Ref<Object>> RaiseCardBacks();
    Routine Reveal(Ref<Object> back, DrawnCard drawn);
    void LayOutCards();
    Routine Claim();
    /// The draw stored the duplicates' stars; this shows them landing, and the counters then count them.
    void LandStars();
    Routine RecycleDuplicates();
    Routine PutNewCardsAway();
    List<Ref<PasterItemCtrl>> Cells(bool isNew) const;
    void FlyStar(int num, Vec2 position);
    void ShowEffect(std::string_view path, Vec2 position);
    /// Opens the next group prize that is due, or closes.
    void GroupCallBack();
    /// The first group, in the order drawn, whose prize is due.
    std::optional<int> CheckGroupReward() const;

    Ref<Skeleton> m_skeleton;
    Ref<Object> m_tilleObj;
    Ref<Text> m_tapObj;
    /// The inside of the torn pack, behind the cards.
    Ref<Image> m_kuangObj;
    List<Sprite> kuangSprites;
    Ref<Object> packageObj;
    /// The model of a card's back.
    Ref<Object> cardObj;
    Ref<Object> recycleBtn;

    /// True while an animation runs and taps are dropped.
    bool m_canTouch = false;
    bool m_isOpen = false;
    RewardAction m_action;
    int m_index = 1;
    List<DrawnCard> m_drawn;
    /// Of the duplicates drawn, until they land.
    int m_starsLanding = 0;
    List<Ref<PasterItemCtrl>> cardList;
};

}  // namespace vireo
