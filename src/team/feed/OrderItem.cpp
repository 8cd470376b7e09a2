/*
 * Shows a gift as a row and pays it out on a tap. The order's remark picks an entry of
 * kOrderKinds, which gives both the row's template and the reward. A claimed order's id goes into
 * the player's saved config, and InitData asks UserManager whether the gift was taken, so that it
 * can come up as claimed.
 */
#include "team/feed/OrderItem.h"

#include "team/page/TeamControl.h"

namespace vireo {
namespace {

struct OrderKind {
    std::string_view remark;
    std::string_view rowTemplate;
    int coins;
    int minutesOfLives;
};

constexpr OrderKind kOrderKinds[] = {
    {"vireo_pass", "team/chat/VireoPassOrderItem", 50, 0},
    {"super_pack", "team/chat/pack_order_item1", 0, 60},
    {"vireo_pack", "team/chat/pack_order_item2", 0, 30},
    {"star_pack", "team/chat/pack_order_item3", 0, 15},
};
constexpr int kFlyingCoins = 3;

const OrderKind* KindOf(const MyTeam::OrderInfo& order) {
    const OrderKind* kind = std::ranges::find(kOrderKinds, order.remark, &OrderKind::remark);
    return kind == std::end(kOrderKinds) ? nullptr : kind;
}

}  // namespace

DEFINE_COMPONENT(OrderItem)

Ref<OrderItem> OrderItem::Create(const MyTeam::OrderInfo& info, const Ref<Object>& parent) {
    const OrderKind* kind = KindOf(info);
    if (!kind) return nullptr;
    const Ref<OrderItem> row = Instantiate<OrderItem>(kind->rowTemplate, parent);
    row->InitData(info);
    return row;
}

void OrderItem::InitData(const MyTeam::OrderInfo& info) {
    m_info = info;
    nameText->SetText(info.userName);
    claimBtn->OnClick(this, &OrderItem::OnClaimEvent);
    if (UserManager::IsClaimOrderReward(info.id)) ShowClaimed();
}

void OrderItem::ShowClaimed() {
    claimBtn->SetInteractable(false);
    claimBtn->Parent()->SetActive(false);
    goldObj->SetActive(true);
}

void OrderItem::OnClaimEvent() {
    // The claim is on record before the reward is granted; the other way round, a kill in between
    // would leave a reward paid and no claim saved.
    UserManager::GetUserConfig().orderList.push_back(m_info.id);
    UserManager::SaveData();
    ShowClaimed();
    AudioManger::PlaySound("reward2");

    // Not null here, as Create makes no row for a kind it cannot find. A kind with no coins pays
    // in lives: super_pack skips the coins and saves its 60 minutes as -60.
    const OrderKind& kind = *KindOf(m_info);
    if (kind.coins == 0) {
        SaveManager::SaveRewardData({{RewardType::limitLife, -kind.minutesOfLives}}, "order_lives");
        return FlyLives(kind.minutesOfLives);
    }
    SaveManager::SaveRewardData({{RewardType::Coin, kind.coins}}, "order_coin");
    TeamControl::Instance()->FlyCoin(claimBtn->WorldPosition(), kind.coins, kFlyingCoins);
}

// The label is its own object under UIRoot, starts invisible at the gift, and is destroyed once it
// has faded out.
void OrderItem::FlyLives(int minutes) {
    const auto label = Instantiate("game_prefabs/unlimtLiveObj", Global().UIRoot)->GetOrAddComponent<CanvasGroup>();
    label->alpha = 0;
    label->SetWorldPosition(giftObj->WorldPosition());
    label->GetComponentInChildren<Text>()->SetText(RewardCountText({RewardType::limitLife, -minutes}));
    Tween rise(label);
    rise.Wait(0.02f).Fade(1, 0.1f).Then().MoveBy({0, 100}, 1).Eased(Ease::InSine);
    rise.Wait(0.2f).Fade(0, 0.2f).ThenDestroy();
}

}  // namespace vireo
