/*
 * Runs the rescue's board from opening to freed animal. Each row's claim arrives as an event that
 * sends paws to the total, rolls the score up and, once no score is in flight, pays a chest that
 * has come due. The board hides while the prizes are shown and comes back on the next page, or
 * with the freed animal after the last chest. Progress lives in the manager's save; the board
 * keeps only what it is showing, so it must redraw after each change.
 */
#include "core/Core.h"
#include "core/guide/ButtonPointer.h"
#include "core/popup/UIPopManager.h"
#include "core/reward/Bubbles.h"
#include "core/widgets/motion/BezierUtils.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/Strings.h"
#include "engine/io/Prefs.h"
#include "events/animals/AnimalManager.h"
#include "events/animals/AnimalTaskItem.h"
#include "events/chest/BoxReward.h"

namespace vireo {
namespace {

constexpr int kLastPage = AnimalSaveData::kPages - 1;
// The last chest's score, 3000, is the full length of the bar; a total of 450 fills 0.15 of it.
constexpr int kFullScore = AnimalManager::kChestScores.items[kLastPage];
constexpr int kFlyingPaws = 5;
/// Of the animal's scene above the board.
constexpr float kSceneHeight = 460;
constexpr Array<const char*, AnimalManager::kAnimals> kCalls{"animal/fox", "animal/cat", "animal/dog", "animal/animal",
                                                             "animal/deer"};

/// Where a chest's preview stands, and its arrow.
struct Preview {
    Vec2 position;
    float arrow;
    void (ShowTextObj::*point)();
};
// One entry for each chest, in page order. The last is a method of the bubble, called through the
// pointer in `ShowBoxReward`.
constexpr Array<Preview, AnimalSaveData::kPages> kPreviews{{
    {{60, 160}, 37, &ShowTextObj::LeftDown},
    {{0, 160}, 0, &ShowTextObj::MiddleDown},
    {{0, 160}, 0, &ShowTextObj::MiddleDown},
    {{-150, 185}, 125, &ShowTextObj::RightDown},
}};

AnimalSaveData& Rescue() {
    return AnimalManager::GetAnimalData();
}

}  // namespace

/// The rescue's board: the animal, the score with its four chests, and the tasks of one page.
class SaveAnimals : public Component {
    COMPONENT(SaveAnimals, Component, root, closeBtn, infoBtn, testBtn, bgObj, m_board, itemPrefab, boxBtns, guangObj,
              selectBan, totalBar, totalText, boxOpenSprites)

    void Start() override {
        root->SetScale(Screen::NarrowFactor());
        closeBtn->SetScale(Screen::NarrowFactor());
        infoBtn->SetScale(Screen::NarrowFactor());
        // The rows must exist and `totalNum` be set before a chest is paid further down, since
        // that path uses both.
        InitView();
        WireButtons();
        Listen(this, Event::GetAnimalScore, &SaveAnimals::OnGetAnimalScore);

        if (Rescue().first_open) {
            StartRoutine(FirstOpenAction());
        } else {
            // The app may have stopped while the last score was in flight.
            PayChestIfDue();
        }
    }

    void InitView() {
        for (int row = 0; row < Rescue().stepLists.Count(); ++row) {
            itemLists.push_back(Clone<AnimalTaskItem>(itemPrefab, itemPrefab->Parent()));
            itemLists.back()->SetActive(true);
        }
        totalNum = Rescue().animal_total_count;
        totalBar->SetFill(static_cast<float>(totalNum) / kFullScore);
        totalText->SetText(FormatProgress(totalNum, kFullScore));
        ShowAnimal();
        ShowOpenChests();
        // After the last chest the index is 4, one past the final page, so it is held at 3.
        ShowPage(std::min(Rescue().pageIndex, kLastPage));
    }

    void WireButtons() {
        for (int page = 0; page < boxBtns.Count(); ++page)
            boxBtns[page]->OnClick(this, [this, page] { ChangePage(page); });
        closeBtn->OnClick(this, &SaveAnimals::OnCloseEvent);
        infoBtn->OnClick(this, &SaveAnimals::OnInfoEvent);
        testBtn->OnClick(this, &SaveAnimals::OnDebugEvent);
        testBtn->SetActive(Global().isDebug);
    }

    // Replaces whatever scene is there and returns the new one, so that the caller can animate it.
    // The choice follows the save: call it again after the last chest to swap in the freed animal.
    Ref<Object> ShowAnimal() {
        const char* scene = Rescue().IsRescued() ? "animal_complete" : "animal_save";
        bgObj->DestroyChildren();
        return Instantiate(fmt::format("UI/animals/{}{}", scene, Rescue().animal_type), bgObj);
    }

    void ShowOpenChests() {
        // The index equals the number of chests paid: at 2, chests 0 and 1 are drawn open.
        for (int page = 0; page < Rescue().pageIndex; ++page)
            boxBtns[page]->GetComponent<Image>()->SetSprite(boxOpenSprites[page]);
    }

    // Any page may be shown, not just the current one; each row works out its own state for it.
    // The marks move sideways only and keep their own heights.
    void ShowPage(int page) {
        for (const Ref<Object>& mark : {guangObj, selectBan})
            mark->SetLocalPosition({boxBtns[page]->LocalPosition().x, mark->LocalPosition().y});
        for (int row = 0; row < itemLists.Count(); ++row) itemLists[row]->Init(page, row);
    }

    void ChangePage(int page) {
        AudioManger::PlayButtonSound();
        ShowPage(page);
        ShowBoxReward(page);
    }

    void ShowBoxReward(int page) {
        const Preview& preview = kPreviews[page];
        const Ref<ShowBoxes> bubble =
            ShowBoxes::Create(AnimalManager::ChestRewards(page), boxBtns[page], page == kLastPage);
        bubble->SetLocalPosition(preview.position);
        bubble->Xpoint = preview.arrow;
        (bubble.Get()->*preview.point)();
    }

    // Scores and chests.

    void OnGetAnimalScore(Vec2 from) { StartRoutine(FlyAnimalStep(from)); }

    // Several claims can be in flight at once, and `scoreIndex` counts them. Only the last to
    // finish pays the chest, so the board is not hidden while other paws are still on their way.
    Routine FlyAnimalStep(Vec2 from) {
        ++scoreIndex;
        const List<Vec2> path =
            BezierUtils::Bezier3Path(from, from + Vec2(-2, 0), from + Vec2(-2, 1), totalBar->WorldPosition());
        for (int i = 0; i < kFlyingPaws; ++i) {
            FlyPaw(from, path, i == 0);
            // Four waits of 0.1 and one of 0.5 make 0.9 seconds. The first paw lands at 0.6 and
            // the last at 1.0, so the total starts rolling as they arrive.
            co_await Wait(i + 1 < kFlyingPaws ? 0.1f : 0.5f);
        }
        RollTotal();
        // Longer than the bar's 0.7 seconds, so that it is full before a chest takes over.
        co_await Wait(0.8f);
        if (--scoreIndex == 0) PayChestIfDue();
    }

    static void FlyPaw(Vec2 from, const List<Vec2>& path, bool isFirst) {
        const Ref<Object> paw = Instantiate("UI/animals/Image", Global().UIRoot);
        paw->SetWorldPosition(from);
        // The end point is copied, because this runs 0.6 seconds later and must not depend on
        // `path`. Only the first paw brings the burst, while each has its sound.
        const auto land = [isFirst, end = path.back()] {
            AudioManger::PlaySound("collect1");
            if (isFirst) Instantiate("game_prefabs/CoinCollect", Global().UIRoot2)->SetWorldPosition(end);
        };
        Tween(paw).PathWorld(path, 0.6f).Call(land).ThenDestroy();
    }

    void RollTotal() {
        // Takes the old figure and stores the new one in one step. If rows worth 30 and 60 are
        // claimed close together, the first roll may already go from 0 to 90; the second then
        // finds 90 on both sides and stops.
        const int shown = std::exchange(totalNum, Rescue().animal_total_count);
        if (shown == totalNum) return;
        // An earlier roll may still be running, and two at once would fight over the bar and the
        // text.
        totalBar->KillTweens();
        Tween(totalBar).FillTo(static_cast<float>(totalNum) / kFullScore, 0.7f);
        m_rolling.Cancel();
        m_rolling = StartRoutine(Utils::RollNumber(totalText, "{0}/" + FormatCount(kFullScore), shown, totalNum));
    }

    void PayChestIfDue() {
        if (AnimalManager::IsChestDue()) GetBoxReward(Rescue().pageIndex);
    }

    void GetBoxReward(int page) {
        AudioManger::PlaySound("chest_open");
        // Read before `PayChest`, which turns the page. The grant is booked there, so the popup
        // that follows only displays it.
        const List<RewardStep> rewards = AnimalManager::ChestRewards(page);
        AnimalManager::PayChest();
        Trigger(Event::ChangeAnimalDot);
        ShowOpenChests();
        // Hiding stops a count that is still rolling.
        totalText->SetText(FormatProgress(totalNum, kFullScore));
        BoxReward::OpenNoBox(rewards, [back = Bind(&SaveAnimals::OnClaimBack)](bool) { back(); });
        SetActive(false);
    }

    void OnClaimBack() {
        SetActive(true);
        // The chest has turned the page, so this moves the marks and rows to the new one and shows
        // what its chest holds.
        if (!Rescue().IsRescued()) return ChangePage(Rescue().pageIndex);
        ShowPage(kLastPage);
        StartRoutine(SaveAnimalAction());
    }

    // The animal's two scenes.

    Routine FirstOpenAction() {
        AudioManger::PlaySound(kCalls[Rescue().animal_type - 1]);
        co_await ShowAnimalAlone();
        co_await Wait(0.6f);
        // The controls have been back for 0.6 seconds by now, so the player may already have
        // opened the instructions or closed the board.
        if (Rescue().guide_tip == 0) GuideTip1();
        EndFirstOpening();
    }

    /// The week's opening counts as seen once it has played to its pointer, or the player has closed the board: a kill
    /// before that leaves the board unopened, and the next launch brings it again.
    void EndFirstOpening() {
        // Both the end of the opening scene and the close button lead here; only the first to come
        // clears the flag and writes the save.
        if (std::exchange(Rescue().first_open, false)) AnimalManager::SaveData();
        UIPopManager::Seen(PopLayerName::Animal);
    }

    Routine SaveAnimalAction() {
        // The rescue is complete by now, so this brings in the freed scene, whose skeleton plays
        // one clip and then loops the other.
        const Ref<Skeleton> animal = ShowAnimal()->GetComponentInChildren<Skeleton>();
        animal->Play("freed");
        animal->Queue("happy", true);
        co_await ShowAnimalAlone();
        // Set once the scene has played. The type still names this animal, as it moves on only
        // with the next board; a freed dog sets "animal_icon3".
        Prefs::SetInt(fmt::format("animal_icon{}", Rescue().animal_type), 1);
    }

    // Hides the board and its buttons for 3 seconds with the scene in the middle, then fades the
    // board in while the scene rises to its place. The close button is hidden too, so it cannot
    // interrupt the scene.
    Routine ShowAnimalAlone() {
        ShowControls(false);
        bgObj->SetLocalPosition({0, 0});
        co_await Wait(3);
        ShowControls(true);
        Utils::DoFade(m_board, 0, 1, 0.3f, 0);
        Tween(bgObj).MoveY(kSceneHeight, 0.3f);
    }

    void ShowControls(bool shown) {
        m_board->SetActive(shown);
        closeBtn->SetActive(shown);
        infoBtn->SetActive(shown);
    }

    void GuideTip1() {
        // Saved before the pointer appears, so it is offered once at most. The same flag silences
        // the hint on the map button.
        Rescue().guide_tip = 1;
        AnimalManager::SaveData();
        // No pointer is needed if the instructions are already open.
        if (!m_instructions) m_pointer.Show(infoBtn, "Event instructions!", Bind(&SaveAnimals::HideGuide));
    }

    void HideGuide() { m_pointer.Hide(); }

    // Buttons.

    void OnCloseEvent() {
        AudioManger::PlayButtonSound();
        // The flight still has to roll the total and perhaps pay a chest, so closing waits until
        // it is done.
        if (scoreIndex > 0) return;
        EndFirstOpening();
        Destroy();
    }

    void OnInfoEvent() {
        AudioManger::PlayButtonSound();
        HideGuide();
        m_instructions = Instantiate("UI/animals/AnimalGuide", Global().UIRoot);
    }

    void OnDebugEvent() {
        AudioManger::PlayButtonSound();
        AnimalManager::AddDebugCount();
        // The board is built anew so that the rows read the raised counts.
        Destroy();
        Instantiate("UI/animals/SaveAnimals", Global().UIRoot);
    }

    Ref<Object> root;
    Ref<Button> closeBtn, infoBtn, testBtn;
    /// Holds the animal's scene.
    Ref<Object> bgObj;
    /// All of `root` but that scene.
    Ref<CanvasGroup> m_board;
    /// The model of a row, in the list.
    Ref<AnimalTaskItem> itemPrefab;
    // In page order, like `kPreviews` and `boxOpenSprites`: one index serves all three.
    List<Ref<Button>> boxBtns;
    /// The glow behind the chosen chest and the marker below it.
    Ref<Object> guangObj, selectBan;
    Ref<Image> totalBar;
    Ref<Text> totalText;
    List<Sprite> boxOpenSprites;

    // One for each of the week's tasks; the position in the list is the row's index in the save.
    List<Ref<AnimalTaskItem>> itemLists;
    /// The score shown.
    int totalNum = 0;
    /// Scores in flight.
    int scoreIndex = 0;
    // Kept so that a new roll can cancel the one before it.
    Timer m_rolling;
    ButtonPointer m_pointer;
    Ref<Object> m_instructions;
};
DEFINE_COMPONENT(SaveAnimals)

}  // namespace vireo
