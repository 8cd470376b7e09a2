/*
 * Draws one fighter's card, the player's from the profile or the rival's from the duel's record.
 * During a fight the number and the bar change in `SetHp`: a punch ends in it, and it keeps
 * `curHp` as the starting point of the next count. The rival's roll ends in a full bar and then
 * hands over to its caller.
 */
#include "races/duel/BoxingUserItem.h"

#include "core/Core.h"
#include "races/Rivals.h"
#include "races/duel/BoxingDuelManager.h"
#include "team/TeamLogo.h"
#include "team/UserManager.h"

namespace vireo {
namespace {

constexpr int kLastRollStep = 20;
/// On the rival's card until one is drawn, in place of the record's marker.
constexpr const char* kNoRivalYet = "No rival yet";

std::string ShownRival(const std::string& name) {
    return name == BoxingDuelData::kNoRival ? kNoRivalYet : name;
}

}  // namespace

DEFINE_COMPONENT(BoxingUserItem)

void BoxingUserItem::InitOwn() {
    const UserConfig& profile = UserManager::GetUserConfig();
    TeamLogo::Show(logoImage, profile.teamLogo);
    nameText->SetText(profile.userInfo.name.empty() ? "You" : profile.userInfo.name);
}

void BoxingUserItem::InitUser() {
    const BoxingDuelData& duel = BoxingDuelManager::GetBoxingDuelData();
    TeamLogo::Show(logoImage, duel.userLogo);
    nameText->SetText(ShownRival(duel.userName));
}

void BoxingUserItem::SetHp(int hp, bool ani) {
    MaxHp = BoxingDuelManager::GetBoxingDuelData().MaxHp;
    // Hit points fill 0.85 of the bar by default and the rest stays lit: 50 of 200 gives 0.15 +
    // 0.85 * 0.25 = 0.3625, and 0 gives 0.15. `MaxHp` must not be 0.
    const float fill = 1 - totalBarScale + totalBarScale * static_cast<float>(hp) / static_cast<float>(MaxHp);
    // A count still running would write over the new number.
    m_counting.Cancel();
    hpText->SetText(hp);
    if (ani) {
        m_counting = StartRoutine(Utils::RollNumber3(hpText, "{0}", curHp, hp));
        Tween(hpBarImage).FillTo(fill, 0.2f);
    } else {
        hpBarImage->SetFill(fill);
    }
    curHp = hp;
}

void BoxingUserItem::SetMaxHp() {
    MaxHp = BoxingDuelManager::GetBoxingDuelData().MaxHp;
    ShowFull(MaxHp);
}

void BoxingUserItem::ShowFull(int hp) {
    m_counting.Cancel();
    curHp = hp;
    hpText->SetText(hp);
    hpBarImage->SetFill(1);
}

void BoxingUserItem::TakePunch(const Ref<Object>& punch, int hp, float delay, Action onHit) {
    AudioManger::PlaySound("pvp_attact");
    punch->SetActive(true);
    Tween flight(punch);
    // With a delay of 0.3 the punch lands after 0.8 seconds, and the hit points drop then, not at
    // its launch. The tween belongs to the card because its callback uses `this`.
    flight.OwnedBy(this).Wait(delay).Move(LocalPosition(), 0.5f).Eased(Ease::InBack);
    flight.OnComplete([this, punch, hp, onHit] {
        punch->SetActive(false);
        Instantiate("UI/BoxingDuel/Hit", this);
        ShakeFrame();
        SetHp(hp, true);
        if (onHit) onHit();
    });
}

void BoxingUserItem::ShakeFrame() {
    Tween(logoImage->Parent()).PunchRotation(20, 0.5f, 5, 5);
}

Routine BoxingUserItem::RollingAction(Action action) {
    co_await Wait(0.2f);
    const RivalPool pool;
    const BoxingDuelData& duel = BoxingDuelManager::GetBoxingDuelData();
    for (int step = 0; step <= kLastRollStep; ++step) {
        // The last of the 21 steps shows the record's rival, so the draw must be in the record
        // before the roll gets there. The waits shorten from 0.06 to 0.04 seconds, 1.05 in all.
        const bool isLast = step == kLastRollStep;
        TeamLogo::Show(logoImage, isLast ? duel.userLogo : pool.DrawLogo());
        nameText->SetText(isLast ? ShownRival(duel.userName) : pool.DrawName());
        co_await Wait(0.06f - 0.001f * static_cast<float>(step));
    }
    ShowFull(MaxHp);
    action();
}

void BoxingUserItem::ShowResult(bool hasWon) {
    SetLeading(hasWon);
    guaiPaiImage->SetActive(true);
    guaiPaiImage->SetSprite(paiSprites[hasWon ? 0 : 1]);
}

void BoxingUserItem::ResetUserUI() {
    logoImage->SetSprite(defaltLogoSpr);
    // Written directly, since the record may still hold the old rival: the duel screen resets its
    // cards before it calls `ResetDuel`.
    nameText->SetText(kNoRivalYet);
    ResetOwnUI();
}

void BoxingUserItem::ResetOwnUI() {
    SetLeading(false);
    guaiPaiImage->SetActive(false);
    ShowFull(BoxingDuelData::kFirstHp);
}

}  // namespace vireo
