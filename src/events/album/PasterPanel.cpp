// The album's tab on the map's first page.

#include "core/Core.h"
#include "core/guide/ButtonPointer.h"
#include "core/reward/Bubbles.h"
#include "core/widgets/CountdownLabel.h"
#include "events/album/PasterLayer.h"
#include "events/album/PasterManager.h"
#include "events/chest/ChestPopup.h"
#include "map/scene/MapPages.h"

namespace vireo {
namespace {

constexpr int kGrandPrizeChest = 3;

void ShowCount(const Ref<Image>& bar, const Ref<Text>& text, int count, int total) {
    // The casts keep this from being an integer division, which would give 0 for 4 of 9 cards
    // instead of 0.44. `total` must not be 0; the callers pass the fixed counts 9 and 90.
    bar->SetFill(static_cast<float>(count) / static_cast<float>(total));
    text->SetText("{0}/{1}", count, total);
}

}  // namespace

/// Shows the album in place of the lock once the player has come far enough.
class PasterPageCtrl : public Component {
    COMPONENT(PasterPageCtrl, Component, lockPanel, pasterPanel)

    void Start() override {
        // Read once, at the start, so a level gained while the page exists does not swap the
        // panels by itself.
        const bool isOpen = SaveManager::GetWalletData().curLevel >= PasterManager::kOpenLevel;
        lockPanel->SetActive(!isOpen);
        pasterPanel->SetActive(isOpen);
    }

    Ref<Object> lockPanel;
    Ref<Object> pasterPanel;
};
DEFINE_COMPONENT(PasterPageCtrl)

/// The tab's red dot: on after a pack, off when the player turns to the page.
class PasterNewTipCtrl : public Component {
    COMPONENT(PasterNewTipCtrl, Component)

    void Start() override {
        // `PasterReward` sends this event as it closes, after its group prizes have been shown, so
        // the dot does not come on while a pack is still being opened.
        Listen(this, Event::AddPasterNew, [] { ShowTabDot(AreaTab::Album, true); });
        Listen(this, Event::HideTip, [] { ShowTabDot(AreaTab::Album, false); });
    }
};
DEFINE_COMPONENT(PasterNewTipCtrl)

/// Runs its object's countdown to the end of the month.
class PasterTime : public Component {
    COMPONENT(PasterTime, Component)

    void Start() override {
        const DateTime now = DateTime::Now();
        // Counts from the first of the month, so the day of `now` plays no part: 31 January and 5
        // January both end on 1 February.
        const DateTime end = DateTime(now.Year(), now.Month(), 1).AddMonths(1);
        GetComponent<CountdownLabel>()->RunUntil(end, [this] { SetActive(false); });
    }
};
DEFINE_COMPONENT(PasterTime)

/// One group's tile, which opens its page.
class PasterGroupCtrl : public Component {
    COMPONENT(PasterGroupCtrl, Component, barImage, numText, newObj, gouObj, barBg)

public:
    void InitUi(int index) {
        // Stored first, because `Refresh` and the click handler look the group up by it.
        curIndex = index;
        GetComponent<PasterCover>()->Show(index);
        GetComponent<Button>()->OnClick(this, &PasterGroupCtrl::OnClickEvent);
        Refresh();
    }

    void Refresh() {
        ShowCount(barImage, numText, PasterManager::GetPasterListCount(curIndex), PasterManager::kCardsPerGroup);
        const bool isPaid = PasterManager::HasRewardGroup(curIndex);
        // The bar's background and `gouObj` take turns: a group whose prize is booked shows the
        // second in place of the first.
        barBg->SetActive(!isPaid);
        gouObj->SetActive(isPaid);
        // Reads the marks in memory, which are not saved, so after a restart no tile shows as new
        // until another pack brings a card.
        newObj->SetActive(PasterManager::Instance().Paster_new[curIndex].Contains(true));
    }

private:
    void OnClickEvent() {
        // `PasterLayer::Init` uses up the marks of the cards it shows, which is why the tile can
        // drop its own sign on the next line without a `Refresh`.
        Instantiate<PasterLayer>("Prefabs/PasterLayer", Global().UIRoot)->Init(curIndex);
        newObj->SetActive(false);
    }

    Ref<Image> barImage;
    Ref<Text> numText;
    Ref<Object> newObj;
    Ref<Object> gouObj;
    Ref<Object> barBg;
    int curIndex = 0;
};
DEFINE_COMPONENT(PasterGroupCtrl)

/// The groups and the total. It pays the grand prize when a pack brings the last card.
class PasterPanel : public Component {
    COMPONENT(PasterPanel, Component, itemObj, totalBarImage, totalBarText, infoBtn, recycleBtn, boxBtn, boxOpenSprite)

    void Start() override {
        // The tiles are made before the panel listens, since `OnAddPasterNew` goes through them.
        InitView();
        infoBtn->OnClick(this, &PasterPanel::OnInfoEvent);
        recycleBtn->OnClick(this, &PasterPanel::OnRecycleEvent);
        boxBtn->OnClick(this, &PasterPanel::OnShowBox);
        Listen(this, Event::AddPasterNew, &PasterPanel::OnAddPasterNew);
        Listen(this, Event::ShowGuideTip, &PasterPanel::OnShowGuideTip);
    }

    void InitView() {
        for (int group = 0; group < PasterManager::kGroups; ++group) {
            // Tiles are added in the order of their groups, so a tile's place in `groupList` is
            // its group number.
            groupList.push_back(Clone<PasterGroupCtrl>(itemObj, itemObj->Parent()));
            groupList.back()->SetActive(true);
            groupList.back()->InitUi(group);
        }
        ShowTotal();
    }

    void ShowTotal() {
        ShowCount(totalBarImage, totalBarText, PasterManager::GetPasterTotalCount(), PasterManager::kCards);
        if (PasterManager::GetPasterData().bigReward) boxBtn->GetComponent<Image>()->SetSprite(boxOpenSprite);
    }

    void OnAddPasterNew() {
        // `PasterReward` sets this flag just before it sends the event. Taking it here clears it,
        // so later packs do not open the chest again. The prize itself was stored when the pack
        // was drawn, by `PasterManager::GrantPrizes`; this only shows it.
        if (std::exchange(PasterManager::Instance().isGrandPrizeToShow, false)) ShowGrandPrize();
        // A pack can touch several groups and the event does not say which, so each tile is
        // brought up to date.
        for (const Ref<PasterGroupCtrl>& group : groupList) group->Refresh();
        ShowTotal();
    }

    /// Paid with the pack that completed the album.
    static void ShowGrandPrize() {
        ChestPopup::Open({.list = PasterManager::LoadPasterConfigs().rewards, .boxKind = kGrandPrizeChest});
    }

    void OnInfoEvent() {
        AudioManger::PlayButtonSound();
        m_pointer.Hide();
        Instantiate("Prefabs/PasterGuide", Global().UIRoot);
    }

    void OnRecycleEvent() {
        AudioManger::PlayButtonSound();
        Instantiate("Prefabs/PasterRecycle", Global().UIRoot);
    }

    void OnShowBox() {
        // The same table feeds this preview, the chest of `ShowGrandPrize` and the grant in the
        // manager, so a change to it reaches all three.
        const Ref<ShowBoxes> bubble = ShowBoxes::Create(PasterManager::LoadPasterConfigs().rewards, boxBtn);
        bubble->SetLocalPosition({-160, 120});
        bubble->Xpoint = 162;
        bubble->RightDown();
    }

    void OnShowGuideTip() { StartRoutine(GuideTip1()); }

    Routine GuideTip1() {
        // The pointer would otherwise come up while other popups are still due.
        co_await AfterPopups(0.5f);
        m_pointer.Show(infoBtn, "Event instructions!");
    }

    /// The model of a tile, in the list.
    Ref<PasterGroupCtrl> itemObj;
    Ref<Image> totalBarImage;
    Ref<Text> totalBarText;
    Ref<Button> infoBtn, recycleBtn, boxBtn;
    Sprite boxOpenSprite;
    List<Ref<PasterGroupCtrl>> groupList;
    // A member, so that `OnInfoEvent` can take down what the routine put up.
    ButtonPointer m_pointer;
};
DEFINE_COMPONENT(PasterPanel)

}  // namespace vireo
