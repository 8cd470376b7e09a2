#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vireo {

/// A fighter's card: logo, name and hit points.
class BoxingUserItem : public Component {
    COMPONENT(BoxingUserItem, Component, logoImage, nameText, hpText, hpBarImage, winObj, totalBarScale, guaiPaiImage,
              paiSprites, defaltLogoSpr)

public:
    void InitOwn();
    void InitUser();
    void SetHp(int hp, bool ani);
    void SetMaxHp();
    /// Sends the punch to this card, which then drops to `hp`.
    void TakePunch(const Ref<Object>& punch, int hp, float delay, Action onHit = {});
    /// Rolls through rivals, to stop at the record's.
    void OnStartGame(Action action) { StartRoutine(RollingAction(std::move(action))); }

    void SetLeading(bool isLeading) { winObj->SetActive(isLeading); }
    void SetWin() { ShowResult(true); }
    void SetLose() { ShowResult(false); }
    void ResetUserUI();
    void ResetOwnUI();

private:
    Routine RollingAction(Action action);
    void ShakeFrame();
    void ShowResult(bool hasWon);
    void ShowFull(int hp);

    Ref<Image> logoImage;
    Ref<Text> nameText, hpText;
    Ref<Image> hpBarImage;
    /// Marks the winner, or the leader.
    Ref<Object> winObj;
    /// The share of the bar that hit points fill; the rest always shows.
    float totalBarScale = 0.85f;
    Ref<Image> guaiPaiImage;
    /// The plates for a win and a loss.
    Array<Sprite, 2> paiSprites;
    Sprite defaltLogoSpr;

    int MaxHp = 0;
    int curHp = 0;
    Timer m_counting;
};

}  // namespace vireo
