#include "core/Core.h"
#include "core/reward/Bubbles.h"
#include "engine/io/Resources.h"
#include "events/album/PasterManager.h"
#include "events/chest/BoxReward.h"

namespace vireo {
namespace {

constexpr int kDebugStars = 1000;

/// Where a chest's preview stands, and its arrow.
struct Preview {
    Vec2 position;
    float arrow;
    bool isWide;
};
constexpr Array<Preview, 3> kPreviews{{{{44, 120}, 50, false}, {{64, 150}, 65, true}, {{118, 150}, 120, true}}};

int Stars() {
    return PasterManager::GetPasterData().totalStar;
}

}  // namespace

/// Keeps the first text below it at the number of stars in hand, less those that a pack has still to fly in.
class RecycleBtn : public Component {
    COMPONENT(RecycleBtn, Component)

    void Start() override {
        OnChanageStar();
        Listen(this, Event::ChangePasterStar, &RecycleBtn::OnChanageStar);
    }

    void OnChanageStar() { GetComponentInChildren<Text>(true)->SetText(PasterManager::StarsShown()); }
};
DEFINE_COMPONENT(RecycleBtn)

/// Sells three chests for the stars of duplicate cards.
class PasterRecycle : public BaseUI {
    COMPONENT(PasterRecycle, BaseUI, closeBtn, starText, claimBtns, boxBtns, m_prices)

    void Start() override {
        if (Global().isDebug) PasterManager::GetPasterData().totalStar = kDebugStars;
        starText->SetText(Stars());
        closeBtn->OnClick(this, &PasterRecycle::OnCloseEvent);
        for (int i = 0; i < claimBtns.Count(); ++i) {
            const int price = recycleConfigs.list[i].needs;
            m_prices[i]->SetText(price);
            boxBtns[i]->OnClick(this, [this, i] { OnShowBox(i); });
            claimBtns[i]->OnClick(this, [this, i] { OnClaimBox(i); });
            claimBtns[i]->SetInteractable(Stars() >= price);
        }
    }

    void OnShowBox(int index) {
        const Preview& preview = kPreviews[index];
        const Ref<ShowBoxes> bubble =
            ShowBoxes::Create(recycleConfigs.list[index].list, boxBtns[index], preview.isWide);
        bubble->SetLocalPosition(preview.position);
        bubble->Xpoint = preview.arrow;
        bubble->LeftDown();
    }

    void OnClaimBox(int index) {
        AudioManger::PlayButtonSound();
        const BookStep& chest = recycleConfigs.list[index];
        if (Stars() < chest.needs) return;
        PasterManager::AddStars(-chest.needs);
        SaveManager::SaveRewardData(chest.list, PasterManager::kRewardReason);
        // Its popup draws its card packs with the purchase, so that a kill before their popups loses none of them and
        // a launch does not draw them differently.
        const auto closed = [back = Bind(&PasterRecycle::OnClaimBack)](bool) { back(); };
        BoxReward::OpenNoBox(chest.list, closed);
        SetActive(false);
    }

    void OnClaimBack() { Destroy(); }

    Ref<Button> closeBtn;
    Ref<Text> starText;
    List<Ref<Button>> claimBtns;
    List<Ref<Button>> boxBtns;
    List<Ref<Text>> m_prices;
    BookConfigs recycleConfigs = Resources::LoadTable<BookConfigs>("Configs/RecycleBox");
};
DEFINE_COMPONENT(PasterRecycle)

}  // namespace vireo
