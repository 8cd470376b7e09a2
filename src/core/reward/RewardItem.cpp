/*
 * Fills reward icons and their counts from a type and a number whose sign carries meaning: above
 * zero it is an amount, and at zero or below it stands for an unlimited time in negated minutes,
 * unless the reward is a card pack. Card packs and boxes show no count. In RewardItem, NoStreamer
 * takes the ribbon away from what is not an unlimited time.
 */
#include "core/reward/RewardItem.h"

#include "engine/anim/Tween.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"

namespace vireo {
namespace {
constexpr int kGrandestChest = 6;
}

DEFINE_COMPONENT(RewardItem)
DEFINE_COMPONENT(RewardIcon)
DEFINE_COMPONENT(RewardGet2)

void RewardItem::InitStep(const RewardStep& step) {
    m_step = step;
    if (IsCardPack(step.type)) {
        InitCardPack(CardPackLevel(step.type));
        m_iconImage->SetScale(0.85f);
    } else {
        m_iconImage->SetSprite(RewardSprite(step.type));
        m_numText->SetText(RewardCountText(step));
    }
    if (step.num > 0) NoStreamer();
}

void RewardItem::InitNewStep(const RewardStep& step) {
    InitStep(step);
    m_iconImage->SetNativeSize();
}

void RewardItem::InitBox(int kind) {
    // Kinds above 6 share the picture of 6, so a kind of 8 shows chest 6; the lower end is not
    // limited.
    ShowWithoutCount(ChestSprite(std::min(kind, kGrandestChest)));
}

void RewardItem::InitCardPack(int level) {
    ShowWithoutCount(CardPackSprite(level));
}

void RewardItem::InitCoin(int num) {
    m_iconImage->SetSprite(RewardSprite(RewardType::Coin));
    m_iconImage->SetNativeSize();
    // Without an amount only the picture is set; the count and the ribbon stay as the template has
    // them.
    if (num <= 0) return;
    NoStreamer();
    m_numText->SetText(FormatCount(num));
}

void RewardItem::ShowWithoutCount(std::string_view sprite) {
    m_iconImage->SetSprite(sprite);
    m_numText->SetActive(false);
    NoStreamer();
}

void RewardItem::NoStreamer() {
    m_iconImage->SetLocalPosition(m_iconImage->LocalPosition() - Vec2(0, 10));
    for (const char* name : {"unlimtBg", "unlimtBg2"}) {
        // A name that is not found is passed over, so templates without a ribbon can be filled as
        // well.
        if (const Ref<Object> ribbon = Find(name)) ribbon->SetActive(false);
    }
}

Routine RewardItem::SetDouble(Action onDone) {
    // The routine may be the caller's, which may outlive the item.
    const Ref<RewardItem> item = this;
    Tween(item->m_numText).Scale(0, 0.2f);
    co_await Wait(0.2f);
    // The text is swapped while it is shrunk to nothing. Doubling keeps the sign, so an unlimited
    // -30 becomes -60 and remains a time.
    item->InitStep({item->m_step.type, item->m_step.num * 2});
    Tween(item->m_numText).Scale(1.1f, 0.2f);
    co_await Wait(0.2f);
    Tween(item->m_numText).Scale(1, 0.1f);
    co_await Wait(0.3f);
    if (onDone) onDone();
}

Ref<RewardIcon> RewardIcon::Create(const RewardStep& step, const Ref<Object>& parent) {
    const bool unlimited = step.num <= 0 && !IsCardPack(step.type);
    const auto icon =
        Instantiate<RewardIcon>(unlimited ? "UI/vireopass/rewardIcon2" : "UI/vireopass/rewardIcon1", parent);
    if (unlimited) {
        icon->InitUnlimit(step.type, step.num);
    } else if (IsCardPack(step.type)) {
        icon->SetCardPack(CardPackLevel(step.type));
    } else {
        icon->InitTool(step.type, step.num);
    }
    return icon;
}

void RewardIcon::InitTool(RewardType type, int num) {
    m_iconImage->SetSprite(RewardSprite(type));
    if (type != RewardType::Coin) return m_numText->SetText("x" + FormatCount(num));
    // Coins go without the "x", and their text is centred and lowered by 5 from where it stands,
    // so this expects a freshly made icon.
    m_numText->SetLocalPosition({0, m_numText->LocalPosition().y - 5});
    m_numText->SetText(FormatCount(num));
}

void RewardIcon::InitUnlimit(RewardType type, int num) {
    m_iconImage->SetSprite(RewardSprite(type));
    m_numText->SetText(RewardItem::SetUnlimitText(-num));
}

void RewardIcon::SetCardPack(int level) {
    m_iconImage->SetSprite(CardPackSprite(level));
    m_iconImage->SetScale(0.9f);
    m_numText->SetText("");
}

void RewardGet2::Init(RewardType type, int num) {
    m_iconImage->SetSprite(RewardSprite(type));
    m_numText->SetActive(!IsCardPack(type));
    if (type == RewardType::Coin) return m_numText->SetText("+" + FormatCount(num));
    // An unlimited time arrives as negated minutes, so -90 reads "90m".
    m_numText->SetText(num <= 0 ? fmt::format("{}m", -num) : "x" + FormatCount(num));
}

}  // namespace vireo
