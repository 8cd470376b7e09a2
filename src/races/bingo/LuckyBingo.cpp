// The screen of Deruv Izedi. Its rules are in BingoRules.h.

#include "core/Core.h"
#include "core/guide/GuideCtrl.h"
#include "core/popup/UIManager.h"
#include "core/popup/UIPopManager.h"
#include "core/widgets/CountdownLabel.h"
#include "engine/io/Prefs.h"
#include "map/scene/ActivityManager.h"
#include "races/HalfWeekTime.h"
#include "races/PrizePreview.h"
#include "races/bingo/BingoBox.h"
#include "races/bingo/BingoGrid.h"

namespace vireo {
namespace {

using BingoRules::kBoxes;
using BingoRules::kCoinsPerFlip;

constexpr int kDebugCards = 10;
constexpr float kRouletteStep = 0.05f;
constexpr float kRise = 80;
constexpr float kBarSeconds = 0.2f;

GameProgress& Progress() {
    return SaveManager::GetGameProgress();
}

/// The bar runs from the first box to the last.
float BarFillAt(int box) {
    return static_cast<float>(box) / (kBoxes - 1);
}

void FloatCoinCount(Vec2 position) {
    const Ref<Text> label = Instantiate<Text>("game_prefabs/coinText", Global().UIRoot2);
    label->SetText("+{}", kCoinsPerFlip);
    label->SetWorldPosition(position);
    label->SetAlpha(0);
    label->SetScale(0.3f);
    Tween rise(label);
    rise.Scale(0.5f, 0.4f).Fade(1, 0.3f).Fade(0, 0.3f).Delay(0.6f).MoveBy({0, kRise}, 0.8f).Delay(0.1f).ThenDestroy();
}

/// The coin was paid with the flip; it belongs to the scene, so it flies on when the screen has closed.
Routine FlyCoin(Vec2 position) {
    co_await Wait(0.3f);
    FloatCoinCount(position);
    const Ref<Graphic> coin = Instantiate<Graphic>("game_prefabs/coin", Global().UIRoot);
    coin->SetWorldPosition(position);
    coin->SetScale(0.7f);
    coin->SetAlpha(0);
    Tween rise(coin);
    rise.Fade(1, 0.1f).Then().MoveBy({0, kRise}, 0.8f).Then().Fade(0, 0.1f).ThenDestroy();
}

}  // namespace

class LuckyBingo : public Component {
    COMPONENT(LuckyBingo, Component, flipBtn, flip5Btn, closeBtn, infoBtn, titleObj, bingoRoot, m_boxes, barImage,
              cardText, cardTextBtn, cloverObj, m_timer)

    void Start() override {
        m_hasStarted = true;
        closeBtn->OnClick(this, &LuckyBingo::OnCloseEvent);
        infoBtn->OnClick(this, &LuckyBingo::OnInfoEvent);
        flipBtn->OnClick(this, &LuckyBingo::OnFlipEvent);
        flip5Btn->OnClick(this, &LuckyBingo::OnFlip5Event);
        for (int box = 0; box < kBoxes; ++box) {
            m_boxes[box]->rewardBox->OnClick(this, [this, box] { OnBoxClick(box); });
            m_boxes[box]->claimBtn->OnClick(this, [this, box] { GetReward2(box); });
        }
        if (Global().isDebug) cardTextBtn->OnClick(this, [this] { AddCarnNum(kDebugCards); });
        m_timer->Run(BingoSecondsLeft);

        BingoRules::StartTutorial();
        ShowCardNum(Progress().bingoCardNum);
        bingoRoot->InitBingo();
        InitBoxes();
        InitAdaptor();
        // Its popup is owed until the tutorial's flip, though the player came by the button; without the tutorial,
        // or after a flip that a kill cut from the tutorial's end, it has been seen as it opens.
        if (BingoRules::IsTutorialDue()) {
            UIPopManager::Owe(PopLayerName::Bingo);
            GuideTip();
        } else {
            EndTutorial();
        }
        // The app was stopped between the writes of the third line and of its level-up.
        if (BingoRules::IsLevelComplete()) StartRoutine(ResetBingoVew(BingoRules::LevelUp()));
    }

    /// A quit or a kill leaves the tutorial, with its card, to the next launch, at which the queue owes the screen. One
    /// that waited hidden behind another popup has shown nothing, and ends nothing: a quit does not reach it.
    void OnApplicationQuit() override { m_isQuitting = true; }
    void OnDestroy() override {
        if (m_hasStarted && !m_isQuitting) EndTutorial();
    }

    void EndTutorial() {
        BingoRules::EndTutorial();
        UIPopManager::Seen(PopLayerName::Bingo);
    }

    void InitBoxes() {
        using enum BingoBox::State;
        bingoCount = Progress().bingoCount;
        for (int box = 0; box < kBoxes; ++box)
            m_boxes[box]->Show(BingoRules::IsClaimed(box) ? Claimed : box < bingoCount ? Filled : Empty);
        Tween(barImage).FillTo(BarFillAt(std::max(bingoCount - 1, 0)), kBarSeconds);
    }

    void InitAdaptor() {
        const List<Ref<Object>> controls{infoBtn, closeBtn, titleObj, flipBtn->Parent(), flip5Btn->Parent()};
        for (const Ref<Object>& control : controls) control->SetScale(Screen::NarrowFactor());
    }

    /// On the card that it gave.
    void GuideTip() {
        const Ref<Object> group = flipBtn->Parent();
        gradeTip = GuideCtrl::Create(this);
        gradeTip->SetTxt("Flip cards to get a bingo!");
        gradeTip->Show(false, {0, 0});
        gradeTip->SetPanelRaycastTarget(true);
        gradeTip->SetJiantouLocal(group->LocalPosition() + Vec2(0, 150));
        gradeTip->SetJiantouRotation(180);
        group->SetAsLastSibling();
    }

    void ShowCardNum(int num) { cardText->SetText(num); }

    void AddCarnNum(int num) { ShowCardNum(Progress().bingoCardNum += num); }

    // Flipping.

    void SetFliping(bool isFliping) {
        startFliping = isFliping;
        flipBtn->SetInteractable(!isFliping);
        flip5Btn->SetInteractable(!isFliping);
    }

    /// False when no flip is possible.
    bool BeginFlip() {
        if (startFliping || BingoRules::FaceDown().empty()) return false;
        if (Progress().bingoCardNum <= 0) {
            Utils::ShowGuideTip2("You have no bingo cards.");
            return false;
        }
        SetFliping(true);
        ShowCardNum(Progress().bingoCardNum - 1);
        AudioManger::PlaySound("collect3");
        return true;
    }

    // The tap books the whole flip, level-up included; the roulette, the turn and the celebrations only show it.

    void OnFlipEvent() {
        if (gradeTip) gradeTip->Destroy();
        const List<int> faceDown = BingoRules::FaceDown();
        if (!BeginFlip()) return;
        BingoRules::Flip flip = BingoRules::FlipNext();
        BingoRules::EndTutorial();
        UIPopManager::Seen(PopLayerName::Bingo);
        StartRoutine(FlipAction(faceDown, std::move(flip)));
    }

    void OnFlip5Event() {
        if (BeginFlip()) StartRoutine(FlipAction2(BingoRules::FlipNext()));
    }

    /// The roulette passes every face-down cell once, and then goes on to any of them.
    Routine FlipAction(List<int> faceDown, BingoRules::Flip flip) {
        for (int i = 0; i < flip.steps; ++i) {
            bingoRoot->Cell(faceDown[i % faceDown.Count()])->Blink();
            co_await Wait(kRouletteStep);
        }
        co_await Wait(0.24f);
        co_await TurnCell(std::move(flip));
    }

    /// Goes on until a line is complete or the cards have run out.
    Routine FlipAction2(BingoRules::Flip flip) {
        co_await TurnCell(std::move(flip));
        if (m_celebrations == 0 && Progress().bingoCardNum > 0) OnFlip5Event();
    }

    Routine TurnCell(BingoRules::Flip flip) {
        bingoRoot->Cell(flip.key)->Flip();
        RunRoutine(SceneOwner(), FlyCoin(bingoRoot->Cell(flip.key)->WorldPosition()));
        m_levelUp = std::move(flip.levelUp);
        co_await Wait(0.3f);
        for (const BingoRules::Line& line : flip.lines) {
            bingoRoot->Highlight(line);
            if (bingoCount < kBoxes) StartRoutine(BingoAction(bingoCount++));
        }
        co_await Wait(0.2f);
        if (m_celebrations == 0) SetFliping(false);
    }

    // Lines and boxes.

    /// Those of one flip run side by side, and the last to end moves the game on.
    Routine BingoAction(int box) {
        ++m_celebrations;
        AudioManger::PlaySound("bingo1");
        co_await Wait(0.5f);
        const bool isWeekend = Progress().bingo_type == HalfWeek::Weekend;
        Instantiate(isWeekend ? "UI/LuckyBingo/bingoAni2" : "UI/LuckyBingo/bingoAni", Global().UIRoot2)
            ->DestroyAfter(1.5f);
        co_await Wait(0.9f);
        FlyClover(box);
        co_await Wait(0.6f);
        if (box > 0) {
            Tween(barImage).FillTo(BarFillAt(box), kBarSeconds);
            co_await Wait(kBarSeconds);
        }
        m_boxes[box]->Show(BingoBox::State::Filled);

        if (--m_celebrations > 0) co_return;
        if (std::optional<BingoRules::LevelPaid> paid = std::exchange(m_levelUp, std::nullopt))
            co_await ResetBingoVew(std::move(*paid));
        SetFliping(false);
    }

    void FlyClover(int box) {
        const Ref<Object> clover = Clone(cloverObj, Global().UIRoot2);
        clover->SetActive(true);
        Tween(clover).JumpWorld(m_boxes[box]->WorldPosition(), -2, 0.6f).Scale(0.8f, 0.6f).ThenDestroy();
        AudioManger::PlaySound("bingo2");
    }

    void GetReward2(int box) {
        if (BingoRules::Claim(box)) m_boxes[box]->ShowClaim(BingoRules::Prize(box));
    }

    /// Shows a level-up, which is paid already: the save has no box left that a tap could claim.
    Routine ResetBingoVew(BingoRules::LevelPaid paid) {
        SetFliping(true);
        co_await Wait(0.5f);
        for (const auto& [box, prize] : paid.boxes) m_boxes[box]->ShowClaim(prize);
        if (paid.cards > 0) FlyBonusCards();
        co_await Wait(1);
        co_await bingoRoot->Rebuild();
        InitBoxes();
        SetFliping(false);
    }

    void FlyBonusCards() {
        const Ref<Object> card = bingoRoot->CreateCard(this);
        card->SetWorldPosition(m_boxes.back()->WorldPosition());
        card->SetScale(0.8f);
        Tween flight(card);
        flight.JumpWorld(cardText->WorldPosition(), -1, 0.8f).ThenDestroy();
        flight.OnComplete([this] { ShowCardNum(Progress().bingoCardNum); });
    }

    void OnBoxClick(int box) {
        List<RewardStep> prize{BingoRules::Prize(box)};
        // Only a picture for the cards.
        if (const int cards = BingoRules::BonusCards(box); cards > 0) prize.push_back({RewardType::limitDbBook, cards});
        GetComponent<PrizePreview>()->ToggleBox(m_boxes[box], prize, PrizePreview::Width::Narrow, 110);
        for (const Ref<Image>& icon : GetComponentsInChildren<Image>()) {
            if (icon->sprite == Sprite::Load(RewardSprite(RewardType::limitDbBook))) icon->SetSprite("bingo/card");
        }
    }

    // Leaving.

    void Cover(std::string_view popup) { UIManager::OpenOver(this, popup, Global().UIRoot); }

    void OnInfoEvent() {
        if (startFliping) return;
        AudioManger::PlayButtonSound();
        Cover("UI/LuckyBingo/BingoGuide");
    }

    void OnCloseEvent() {
        if (startFliping) return;
        AudioManger::PlayButtonSound();
        if (Progress().bingo_finish && ActivityManager::BingoHasCard()) return Cover("UI/LuckyBingo/BingoQuit");
        if (!Progress().bingo_finish) Trigger(Event::UpdateCardNum);
        Destroy();
    }

    Ref<Button> flipBtn, flip5Btn, closeBtn, infoBtn;
    Ref<Object> titleObj;
    Ref<BingoGrid> bingoRoot;
    List<Ref<BingoBox>> m_boxes;
    Ref<Image> barImage;
    Ref<Text> cardText;
    Ref<Button> cardTextBtn;
    Ref<Object> cloverObj;
    Ref<CountdownLabel> m_timer;

    Ref<GuideCtrl> gradeTip;
    /// Booked with the flip being shown, for its last celebration to show.
    std::optional<BingoRules::LevelPaid> m_levelUp;
    /// The lines whose celebration has begun.
    int bingoCount = 0;
    int m_celebrations = 0;
    /// A flip, a celebration or a rebuild is running.
    bool startFliping = false;
    bool m_hasStarted = false, m_isQuitting = false;
};
DEFINE_COMPONENT(LuckyBingo)

}  // namespace vireo
