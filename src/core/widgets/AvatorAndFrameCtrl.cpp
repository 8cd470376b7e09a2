/*
 * Drives an animated frame as a chain of clips, each starting the next from its end callback, and
 * chooses between still and animated art for a player's picture and frame. The animated parts are
 * made on first request, then shown or hidden as needed.
 */
#include "core/widgets/AvatorAndFrameCtrl.h"

#include "engine/anim/Skeleton.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "events/animals/AnimalIconCtrl.h"

namespace vireo {
namespace {
/// The idle clip repeats this often before the first flourish comes again; later it plays once between them.
constexpr int kFirstIdleRounds = 4;
}  // namespace

DEFINE_COMPONENT(LogoFrameCtrl)
DEFINE_COMPONENT(AvatorAndFrameCtrl)

void LogoFrameCtrl::SetIndex(int index) {
    curIndex = index;
    PlayIndex();
}

void LogoFrameCtrl::PlayIndex() {
    const Ref<Skeleton> frame = GetComponent<Skeleton>();
    frame->Reset();
    // Clip names count from 1: index 2 plays "3_1" here and "3_2" when idle.
    frame->Play(fmt::format("{}_1", curIndex + 1), false, Bind(&LogoFrameCtrl::PlayIdle));
}

void LogoFrameCtrl::PlayIdle() {
    // `loopCount` is not reset: rounds 1 to 3 lead to another idle, the 4th and later ones to the
    // flourish.
    const auto next = ++loopCount >= kFirstIdleRounds ? &LogoFrameCtrl::PlayIndex : &LogoFrameCtrl::PlayIdle;
    GetComponent<Skeleton>()->Play(fmt::format("{}_2", curIndex + 1), false, Bind(next));
}

void AvatorAndFrameCtrl::SetAvator(const std::string& avatorId) {
    if (const Sprite picture = Sprite::Find("team/userlogo/" + avatorId)) {
        avatorImage->SetSprite(picture);
        if (avatorSpine) avatorSpine->SetActive(false);
        return;
    }
    // Reached only when no sprite has this name. Ids count animals from 1 and the icon from 0, so
    // "5" plays index 4.
    const std::optional<int> number = TryParseInt(avatorId);
    if (!number || *number <= 0 || !AnimalIconCtrl::IsAnimal(*number - 1)) return;
    if (!avatorSpine) {
        avatorSpine = Instantiate("UI/animals/AnimalIcon", avatorImage);
        avatorSpine->SetAsFirstSibling();
    }
    avatorSpine->SetActive(true);
    RequireComponent<AnimalIconCtrl>(avatorSpine)->PlayIndex(*number - 1);
}

void AvatorAndFrameCtrl::SetFrame(int frameId) {
    const bool still = frameId < m_goldKuangSpr.Count();
    if (!still && !frameAni) frameAni = Instantiate<LogoFrameCtrl>("Prefabs/FrameAni", this);
    kuangImage->SetActive(still);
    if (frameAni) frameAni->SetActive(!still);
    if (still) return kuangImage->SetSprite(m_goldKuangSpr[frameId]);
    // With two still sprites, id 3 becomes animated index 1.
    frameAni->SetIndex(frameId - m_goldKuangSpr.Count());
}

}  // namespace vireo
