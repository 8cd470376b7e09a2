/*
 * Wires up the buttons and timer of a merge board's screen, opens its popups and holds back
 * actions until the screen can be seen. WhenShown asks only whether the screen is active, while
 * WhenInFront also asks IsCovered; both put themselves off again until the answer is yes.
 * OfferLevel and MergeGuideLayer meet in `preObj`, the link from a popup back to the screen it may
 * close.
 */
#include "minigames/shared/BoardScreen.h"

#include "core/Core.h"
#include "core/popup/UIManager.h"
#include "minigames/shared/MergeBtnTime.h"

namespace vireo {

DEFINE_COMPONENT(BoardScreen)

void BoardScreen::Start() {
    Root->SetScale(Screen::NarrowFactor());
    closeBtn->Parent()->SetScale(Screen::NarrowFactor());
    closeBtn->OnClick(this, &BoardScreen::OnCloseEvent);
    infoBtn->OnClick(this, &BoardScreen::OnInfoEvent);
    autoBtn->OnClick(this, &BoardScreen::OnAutoEvent);
    // Hands over the function and not its result, the same one that MergeBtnTime counts down by,
    // so screen and map button agree on the end.
    m_timer->Run(SecondsLeftOfHalfMonth);
}

void BoardScreen::OnCloseEvent() {
    AudioManger::PlaySound("button");
    Close();
}

Ref<Object> BoardScreen::OpenPopup(std::string_view path) {
    AudioManger::PlaySound("button");
    return UIManager::Open(path, Global().UIRoot);
}

void BoardScreen::OfferLevel(std::string_view path) {
    // A copy that was open already may have been offered by this board; one offered by another is left to that.
    if (const Ref<BaseUI> offer = RequireComponent<BaseUI>(OpenPopup(path)); !offer->preObj) offer->preObj = this;
}

void BoardScreen::WhenShown(float delay, const Action& action) {
    // Each further wait lasts the full delay again: with 0.5, a hidden screen is asked at 0.5,
    // 1.0, 1.5 and so on.
    After(delay, [this, delay, action] { IsActive() ? action() : WhenShown(delay, action); });
}

bool BoardScreen::IsCovered() const {
    const Ref<Object> root = Global().UIRoot;
    // Sibling order tells what is in front only among children of UIRoot, so a screen that lies
    // elsewhere counts as uncovered.
    if (!root || Parent() != root) return false;
    const List<Ref<Object>> layers = root->Children();
    for (int i = SiblingIndex() + 1; i < layers.Count(); ++i) {
        const Ref<BaseUI> popup = layers[i]->GetComponent<BaseUI>();
        // A popup that is already closing no longer counts, so the wait need not outlast its
        // closing.
        if (popup && layers[i]->IsActiveSelf() && !popup->IsClosing()) return true;
    }
    return false;
}

void BoardScreen::WhenInFront(float delay, const Action& action) {
    constexpr float kRecheckDelay = 0.1f;
    // Only the first wait uses `delay`: with 2, a covered screen is asked again at about 2.1 and
    // 2.2, not at 4.
    After(delay, [this, action] { IsActive() && !IsCovered() ? action() : WhenInFront(kRecheckDelay, action); });
}

/// Tells a player who has run out of boxes or milk to win more.
class MergeGuideLayer : public BaseUI {
    COMPONENT(MergeGuideLayer, BaseUI, closeBtn, continueBtn)

    void Start() override {
        closeBtn->OnClick(this, &MergeGuideLayer::OnCloseEvent);
        continueBtn->OnClick(this, &MergeGuideLayer::OnContinueEvent);
    }

    void OnContinueEvent() {
        // Goes through the virtual Close, not Destroy, so that the board can save before the start
        // layer opens.
        if (preObj) RequireComponent<BoardScreen>(preObj)->Close();
        Destroy();
        AudioManger::PlayButtonSound();
        UIManager::OpenOnce("UI/layer/StartLayer", Global().UIRoot);
    }

    Ref<Button> closeBtn, continueBtn;
};
DEFINE_COMPONENT(MergeGuideLayer)

}  // namespace vireo
