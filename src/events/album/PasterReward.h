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
    /// The same for a pack that has been drawn already, with what it booked; its stars are among those to come.
    static Ref<PasterReward> Show(DrawnPack pack, RewardAction action, const Ref<Object>& parent);
    /// Shows drawn packs under `UIRoot` one after the other, and then runs `action`.
    static void ShowCardPacks(List<DrawnPack> packs, RewardAction action);
    /// Where card `index` of `count` is laid out.
    static Vec2 getRewardItemPos(int index, int count);

    /// Draws and stores the cards of a pack of level 1 to 6 at once. `action`, which may be empty, runs with false when
    /// this popup and the prizes of the groups that it completed have closed.
    void Init(RewardAction action, int level);
    void Init(RewardAction action, DrawnPack pack);
    void OnPointerClick(const PointerEvent&) override;

private:
    void Awake() override;
    void SlideIn();
    Routine OpenPack();
    List<Ref<Object>> RaiseCardBacks();
    Routine Reveal(Ref<Object> back, DrawnCard drawn);
    void LayOutCards();
    Routine Claim();
    Routine RecycleDuplicates();
    Routine PutNewCardsAway();
    List<Ref<PasterItemCtrl>> Cells(bool isNew) const;
    void FlyStar(int num, Vec2 position);
    void ShowEffect(std::string_view path, Vec2 position);
    void OnDestroy() override;
    /// Takes the pack's stars off those still to come, once.
    void ShowStarsArrived();
    /// Shows the next prize of a group that the pack completed, or closes.
    void GroupCallBack();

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
    DrawnPack m_pack;
    /// Of `m_pack.groups`.
    int m_shownGroups = 0;
    List<Ref<PasterItemCtrl>> cardList;
};

}  // namespace vireo
