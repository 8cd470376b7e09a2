// The starter offer: a day for the first pack and, when that passes unbought, a day for the second.

#include "core/popup/UIPopManager.h"
#include "map/scene/MapPages.h"
#include "map/shop/PurchaseComplete.h"
#include "offers/shared/OfferPopup.h"
#include "offers/timed/StarterPackPanel.h"
#include "offers/timed/WindowButton.h"

namespace vireo {
namespace {

// Gives 0 for the first pack and 1 for the second. A missing window means the first, and any count
// above zero the second, so the result always fits a table or sprite list of two.
int CurrentOffer() {
    const std::optional<VideoStep>& window = VideoManager::GetVideoData().starterPackData;
    return window && window->count > 0 ? 1 : 0;
}

/// Gives the pack shown.
RewardConfig ShowCurrentOffer(const Ref<PackCard>& card) {
    const RewardConfig pack = LoadShopPacks("StarterConfigs")[CurrentOffer()];
    card->Show(pack, CurrentOffer());
    return pack;
}

// Closes the window by moving its start back by its whole length: a window of 86400 seconds now
// seems to have begun a day ago and has none left. The higher count also makes CurrentOffer return
// 1 from here on, so callers must already hold the pack that they sell.
void EndWindow() {
    std::optional<VideoStep>& saved = VideoManager::GetVideoData().starterPackData;
    VideoStep& window = saved ? *saved : saved.emplace();
    window.dateTime = DateTime::Now().AddSeconds(-window.continueTime);
    ++window.count;
    VideoManager::SaveData();
    // Still waiting in the queue, the popup would sell the second pack to a player who took the first.
    UIPopManager::RemovePopList(PopLayerName::StarterPack);
}

}  // namespace

/// "UI/pack/StarterBtn"
class StarterBtn : public WindowButton {
    COMPONENT(StarterBtn, WindowButton)

    void Start() override {
        WindowButton::Start();
        // Only the icon goes away after a buy; a button placed elsewhere does not listen.
        if (m_isIcon) Listen(this, Event::HideStarterBtn, [this] { Destroy(); });
    }

    std::optional<VideoStep>& Window() override { return VideoManager::GetVideoData().starterPackData; }
    // The count of 0 selects the first pack.
    VideoStep NewWindow() const override { return {DateTime::Now(), kSecondsPerDay, 0}; }
    std::string Format(int64_t seconds) const override { return FormatCountdown(seconds); }
    float LingerWhenLate() const override { return 3; }
};
DEFINE_COMPONENT(StarterBtn)

/// "UI/pack/StarterPack"
class StarterPack : public OfferPopup {
    COMPONENT(StarterPack, OfferPopup, m_card, titleImage, saleImage, titlSprites, saleprites)

    void Start() override {
        OfferPopup::Start();
        titleImage->SetSprite(titlSprites[CurrentOffer()]);
        titleImage->SetNativeSize();
        saleImage->SetSprite(saleprites[CurrentOffer()]);
        // The pack is read once, as the card is filled, and kept in the handler. What is sold is
        // therefore what was shown, even though EndWindow changes the current offer just before
        // the sale.
        OnTap(m_card->buyBtn, [this, pack = ShowCurrentOffer(m_card)] {
            EndWindow();
            Sell(pack);
            Trigger(Event::HideStarterBtn);
        });
    }

    Ref<PackCard> m_card;
    Ref<Image> titleImage;
    Ref<Image> saleImage;
    List<Sprite> titlSprites;
    List<Sprite> saleprites;
};
DEFINE_COMPONENT(StarterPack)

DEFINE_COMPONENT(StarterPackPanel)

void StarterPackPanel::SetParent(const Ref<Object>& shopobj, bool is_page) {
    this_parent = shopobj;
    parent_is_page = is_page;
}

void StarterPackPanel::Start() {
    m_pack = ShowCurrentOffer(m_card);
    m_card->buyBtn->OnClick(this, &StarterPackPanel::Buy);
    Listen(this, Event::HideStarterBtn, [this] { Destroy(); });
}

void StarterPackPanel::Buy() {
    // A tap that arrives when the panel is already on its way out must not grant the pack twice.
    if (IsDoomed()) return;
    EndWindow();
    // Where the shop lives decides what follows the reward: a map page turns to the main page, a
    // shop opened during a game is itself handed to Grant, and a shop popup elsewhere hands over
    // its `preObj` and closes. Without a parent there is only the grant.
    if (parent_is_page) {
        PurchaseComplete::Grant(m_pack);
        TurnToPage(MapPage::Main);
    } else if (this_parent && Global().isGaming) {
        PurchaseComplete::Grant(m_pack, this_parent);
    } else if (this_parent) {
        // As after the shop's other packs, the screen that it covers comes back.
        PurchaseComplete::Grant(m_pack, RequireComponent<BaseUI>(this_parent)->preObj);
        // Comes after the grant, which still reads `preObj` from the shop.
        this_parent->Destroy();
    } else {
        PurchaseComplete::Grant(m_pack);
    }
    // The panel listens to this event too, so this also destroys the panel itself.
    Trigger(Event::HideStarterBtn);
}

}  // namespace vireo
