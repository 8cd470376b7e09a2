#pragma once

#include "core/reward/RewardItem.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "events/album/PasterManager.h"
#include "events/pass/SeasonPass.h"

namespace vireo {

/// One cell of the pass's track: locked, then claimable, then ticked.
class PassItem : public Component, public PressHandler, public ClickHandler {
    COMPONENT(PassItem, Component, btnClaim, objLock, spGou)

public:
    OptionalRef<Button> btnClaim;
    OptionalRef<Object> objLock;

    void Init(Track track, const PassEntry& entry, int level);
    /// The pack replaces a single reward, and joins those of a chest.
    void SetCardPack(int packIndex);
    void SetUnLock();
    /// Marks the cell as reached, with its tick or its button; `isAction` pops that in.
    void SetClaim(bool isClaim, bool isAction);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    void ShowIcon();
    void ShowBubble();
    void OnClaim();
    Routine Reveal(List<RewardStep> rewards);
    void ShowCardPackAfter(DrawnPack pack, float seconds) const;

    /// The tick.
    Ref<Object> spGou;

    int m_index = 0;
    Track m_track = Track::Free;
    PassEntry m_rewordConfig;
    bool isUnlock = false;
    /// The open bubble.
    Ref<Object> kuangObj;
    Ref<RewardIcon> rewardIcon;
    /// 0 for none.
    int cardPackIndex = 0;
    Tween m_pressing;
};

/// A claimed reward that rises from its cell and fades: "UI/vireopass/rewardGet".
class RewardGet : public Component {
    COMPONENT(RewardGet, Component, m_iconImage)

public:
    /// Each amount has a picture of its own; empty for a type that has none.
    static std::string SpriteOf(const RewardStep& step);
    static Vec2 GetPos(int count, int index);

    void Init(const RewardStep& step);

private:
    Ref<Image> m_iconImage;
};

}  // namespace vireo
