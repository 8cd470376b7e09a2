// The duel's screen, with its prize preview and its rules.

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "core/popup/UIPopManager.h"
#include "events/chest/BoxReward.h"
#include "races/PrizePreview.h"
#include "races/duel/BoxingDuelManager.h"
#include "races/duel/BoxingUserItem.h"

namespace vireo {
namespace {

/// The order of the backgrounds and frames.
enum Look { kIdle, kRunning, kVictory, kDefeat };
/// The order of the start button's sprites and labels.
enum ButtonFace { kStartFace, kPlayFace, kDismissFace, kClaimFace };
enum Pose { kStanding, kBeaten };

constexpr Array<const char*, 4> kButtonLabels{"Start", "Play", "Continue", "Claim"};
constexpr float kFadeSeconds = 0.3f;
constexpr float kStartDelay = 0.5f;

BoxingDuelData& Duel() {
    return BoxingDuelManager::GetBoxingDuelData();
}

}  // namespace

/// Starts a duel, follows it, and shows its result.
class BoxingDuelStart : public BaseUI {
    COMPONENT(BoxingDuelStart, BaseUI, bgImage, kuangImage, bgSprtes, kuangSprtes, btnSprites, girlImage1, girlImage2,
              startBtn, closeBtn, infoBtn, ownItem, userItem, redGirlSprites, blueGirlSprites, shandianObj, blueQuan,
              youfailedObj, youwinObj, m_startText, m_giftTag)

    void Start() override {
        closeBtn->OnClick(this, &BoxingDuelStart::OnCloseEvent);
        startBtn->OnClick(this, &BoxingDuelStart::OnStartEvent);
        infoBtn->OnClick(this, &BoxingDuelStart::OnInfoEvent);
        Listen(this, Event::PvpUserAttact, &BoxingDuelStart::OnUserAttact);
        InitData();
    }

    void OnDestroy() override {
        // `m_manager` is null if the screen goes before `InitData` has run. While the flag is set,
        // a rival's strike is announced to this screen; without it, a knock-out outside a level
        // opens a new one.
        if (m_manager) m_manager->isPvPLayer = false;
    }

    void InitData() {
        const BoxingDuelData& duel = Duel();
        m_manager = &BoxingDuelManager::Instance();
        ownItem->InitOwn();
        userItem->InitUser();
        // Before the weekend's first duel the button keeps the look it was laid out with, because
        // `SetButton` would hide the gift tag.
        if (!duel.isStart) SetButton(kStartFace);
        if (duel.isOpen) {
            SetLook(kRunning);
            SetButton(kPlayFace);
            m_manager->isPvPLayer = true;
        }
        ownItem->SetHp(duel.OwnHp(), false);
        // The rival's card starts from the hit points before the unseen hits, so that the punch
        // has something to take. With `MaxHp` 300, 120 hits landed and 50 of them unseen, it shows
        // 230 and the punch brings it to 180.
        userItem->SetHp(duel.RivalHp(duel.curLightGet), false);
        // A duel that ended by time has no winner until this call, and `SetWinLose` reads the
        // status.
        BoxingDuelManager::Decide();
        // Its popup, the weekend's start or the running duel, has been seen; a result is owed until its reset.
        if (!duel.isFinish) UIPopManager::Seen(PopLayerName::BoxingFinish);
        duel.curLightGet > 0 ? PlayOwnStrike() : SetWinLose();
    }

    void PlayOwnStrike() {
        // Cleared and saved before the punch plays, so that reopening the screen does not replay
        // it.
        Duel().curLightGet = 0;
        BoxingDuelManager::SaveData();
        // On a knock-out the controls go now, so that no tap comes in while the punch is still
        // flying.
        if (Duel().RivalHp() == 0) HideControls();
        userItem->TakePunch(blueQuan, Duel().RivalHp(), 0.3f, Bind(&BoxingDuelStart::SetWinLose));
    }

    void OnUserAttact() {
        ownItem->SetHp(Duel().OwnHp(), true);
        SetWinLose();
    }

    // Runs on opening, after the player's punch and after a rival's strike; `m_isResultShown` lets
    // the result play once. The event makes the mark on Play check again whether a duel runs.
    // While the duel is undecided, equal hits mark the player as leading, although `Decide` gives
    // a final tie to the rival.
    void SetWinLose() {
        Trigger(Event::PvpStartGame);
        const BoxingDuelData& duel = Duel();
        if (duel.gameStutas == BoxingDuelData::kUndecided) {
            const bool isBehind = duel.userLightNum > duel.ownLightGet;
            ownItem->SetLeading(!isBehind);
            userItem->SetLeading(isBehind);
        } else if (!std::exchange(m_isResultShown, true)) {
            duel.gameStutas == BoxingDuelData::kWon ? ShowVictory() : ShowDefeat();
        }
    }

    void ShowVictory() {
        FadeInBanner(youwinObj);
        // The claim opens when the fade ends, 0.5 seconds in: 0.2 of delay and 0.3 of fade.
        // `isClaim` and the button's face change together there.
        SetBgCopyAction(kVictory, kFadeSeconds, 0.2f, [this] {
            KnockDown(girlImage2, redGirlSprites[kBeaten]);
            PopButton(kClaimFace);
            userItem->SetLose();
            ownItem->SetWin();
            isClaim = true;
            AudioManger::PlaySound("pvp_win");
        });
    }

    // `isFinish` can be set at once because the button is hidden during the fade. Close and info
    // stay hidden after it, until `ResetBoxingGame`, so the loss is left by way of the button.
    void ShowDefeat() {
        HideControls();
        isFinish = true;
        FadeInBanner(youfailedObj);
        SetBgCopyAction(kDefeat, kFadeSeconds, 0.5f, [this] {
            KnockDown(girlImage1, blueGirlSprites[kBeaten]);
            PopButton(kDismissFace);
            ownItem->SetLose();
            userItem->SetWin();
            AudioManger::PlaySound("pvp_lose");
        });
    }

    void OnStartEvent() {
        AudioManger::PlayButtonSound();
        // A reset closes the record, so the next tap starts a new duel. An open duel with neither
        // flag set has no result on show, and the tap leaves this screen for `StartLayer`.
        if (!Duel().isOpen) return RollRival();
        if (isFinish) return ResetBoxingGame();
        if (isClaim) return ClaimPrize();
        Destroy();
        UIManager::OpenFirst("UI/layer/StartLayer");
    }

    void RollRival() {
        // Hidden during the roll, so that a second tap cannot start another duel.
        HideControls();
        HideBanners();
        // The tap starts the duel, its rival and its gift included; the roll and the gift's popup only show them.
        m_gift = BoxingDuelManager::StartDuel();
        userItem->OnStartGame(Bind(&BoxingDuelStart::OnStartDuel));
        AudioManger::PlaySound("pvp_player");
    }

    void OnStartDuel() {
        AllowClosing(true);
        shandianObj->SetActive(true);
        SetBgCopyAction(kRunning, kFadeSeconds, kStartDelay, [this] {
            PopButton(kPlayFace);
            shandianObj->SetActive(false);
        });
        const List<RewardStep> gift = std::exchange(m_gift, {});
        // The cards may still hold an earlier maximum; these calls read the one that `StartDuel`
        // took from the stage table.
        ownItem->SetMaxHp();
        userItem->SetMaxHp();
        if (gift.empty()) return;
        // The popup waits 0.8 seconds, as long as the fade to the running look. The call belongs
        // to the scene and copies the gift, so it does not depend on this screen staying open.
        CallAfter(SceneOwner(), kStartDelay + kFadeSeconds, [gift] {
            const auto popup = Instantiate<BoxReward>(BoxReward::kTemplate, Global().UIRoot);
            popup->SetRewardNoBox({}, {.list = gift}, Global().lifePos);
        });
    }

    void ClaimPrize() {
        // Hidden, not destroyed, because the popup's callback returns to this object. `Claim` has
        // granted the prize and reset the record by the time the popup opens; the second
        // `ResetDuel`, on return, leaves `level` alone.
        SetActive(false);
        const Action comeBack = Bind(&BoxingDuelStart::ResetBoxingGame);
        BoxReward::OpenNoBox(BoxingDuelManager::Claim(), [comeBack](bool) { comeBack(); });
    }

    // The common way back from a dismissed loss and a claimed win. Without clearing
    // `m_isResultShown`, a second duel on the same screen would end without showing its result.
    void ResetBoxingGame() {
        isFinish = isClaim = m_isResultShown = false;
        SetActive(true);
        AllowClosing(true);
        HideBanners();
        SetButton(kStartFace);
        SetLook(kIdle);
        StandUp(girlImage1, blueGirlSprites[kStanding]);
        StandUp(girlImage2, redGirlSprites[kStanding]);
        userItem->ResetUserUI();
        ownItem->ResetOwnUI();
        BoxingDuelManager::ResetDuel();
    }

    void OnInfoEvent() {
        AudioManger::PlayButtonSound();
        Instantiate("UI/BoxingDuel/BoxingDuelGuide", Global().UIRoot);
    }

    /// Cross-fades to another look.
    void SetBgCopyAction(Look look, float seconds, float delay, Action action) {
        const Ref<Image> copy = Clone<Image>(bgImage, bgImage);
        copy->SetLocalPosition({0, 0});
        copy->SetSprite(bgSprtes[look]);
        Utils::DoFade(copy, 0, 1, seconds, delay, [this, copy, look, action] {
            // The original takes the new sprite before the copy goes, so the swap does not show.
            // The frame has no copy and changes in this step; `action` runs last, with the new
            // look in place.
            SetLook(look);
            copy->Destroy();
            action();
        });
    }

    void SetLook(Look look) {
        bgImage->SetSprite(bgSprtes[look]);
        kuangImage->SetSprite(kuangSprtes[look]);
    }

    void SetButton(ButtonFace face) {
        startBtn->GetComponent<Image>()->SetSprite(btnSprites[face]);
        m_startText->SetText(kButtonLabels[face]);
        m_giftTag->SetActive(false);
    }

    void PopButton(ButtonFace face) {
        SetButton(face);
        Utils::PopScale(startBtn->Parent(), 0, 1);
    }

    void HideControls() {
        startBtn->Parent()->SetActive(false);
        AllowClosing(false);
    }

    void AllowClosing(bool allowed) {
        closeBtn->SetActive(allowed);
        infoBtn->SetActive(allowed);
        isPointer = allowed;
    }

    void HideBanners() {
        youfailedObj->SetActive(false);
        youwinObj->SetActive(false);
    }

    static void FadeInBanner(const Ref<Image>& banner) {
        banner->SetActive(true);
        Utils::DoFade(banner, 0, 1, kFadeSeconds, 0.2f);
    }

    static void KnockDown(const Ref<Image>& boxer, Sprite sprite) {
        boxer->SetSprite(sprite);
        Tween(boxer).Scale(0.8f, 0.2f);
    }

    static void StandUp(const Ref<Image>& boxer, Sprite sprite) {
        // A knock-down still shrinking to 0.8 would otherwise override the scale set below.
        boxer->KillTweens();
        boxer->SetSprite(sprite);
        boxer->SetScale(1);
    }

    Ref<Image> bgImage, kuangImage;
    Array<Sprite, 4> bgSprtes, kuangSprtes, btnSprites;
    /// The player's boxer, in blue, and the rival's, in red.
    Ref<Image> girlImage1, girlImage2;
    Ref<Button> startBtn, closeBtn, infoBtn;
    Ref<BoxingUserItem> ownItem, userItem;
    Array<Sprite, 2> redGirlSprites, blueGirlSprites;
    /// The lightning of a duel's start, and the player's punch.
    Ref<Object> shandianObj, blueQuan;
    Ref<Image> youfailedObj, youwinObj;
    Ref<Text> m_startText;
    /// On the start button until the weekend's first duel.
    Ref<Object> m_giftTag;

    Ref<BoxingDuelManager> m_manager;
    /// Granted by the start, for its popup once the roll has shown the rival.
    List<RewardStep> m_gift;
    /// The start button dismisses a loss, or claims a win.
    bool isFinish = false, isClaim = false;
    bool m_isResultShown = false;
};
DEFINE_COMPONENT(BoxingDuelStart)

/// The chest that tells what the next win pays.
class ShowBoxingReward : public PrizePreview {
    COMPONENT(ShowBoxingReward, PrizePreview, boxBtns)

    void Start() override { boxBtns->OnClick(this, &ShowBoxingReward::OnShowBox); }
    // The level is read at each tap, so after a claim the chest shows the next stage.
    void OnShowBox() { ToggleBox(boxBtns, BoxingDuelManager::Stage(Duel().level).list, Width::Narrow, 70); }

    Ref<Button> boxBtns;
};
DEFINE_COMPONENT(ShowBoxingReward)

/// The rules, which pop in one after the other.
class BoxingDuelGuide : public BaseUI {
    COMPONENT(BoxingDuelGuide, BaseUI)

    void Start() override {
        // Each child starts 0.2 seconds after the one before it: the third at 0.4.
        for (int i = 0; i < bg->ChildCount(); ++i) Utils::PopScale(bg->Child(i), 0.2f * static_cast<float>(i), 1);
    }
};
DEFINE_COMPONENT(BoxingDuelGuide)

}  // namespace vireo
