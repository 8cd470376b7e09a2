/*
 * Puts the animal rescue on the map and opens its board when tapped. On start it takes one of
 * three paths by the player's level: a lock with a caption, a one-time hint, or the dot. After
 * that the dot is worked out afresh from the saved progress whenever a claim, a paid chest or a
 * toast triggers the change event.
 */
#include "core/Core.h"
#include "core/guide/ButtonPointer.h"
#include "core/widgets/MapButton.h"
#include "engine/anim/Skeleton.h"
#include "events/animals/AnimalManager.h"

namespace vireo {

/// The rescue's button on the map: locked at first, then with a dot while something waits to be claimed.
class AnimalBtn : public MapButton {
    COMPONENT(AnimalBtn, MapButton, spineAni, lockObj)

    static constexpr Array<const char*, AnimalManager::kAnimals> kClips{"fox", "cat", "dog", "hedgehog", "deer"};

    // Level 5 itself counts as open, so a player who has just reached it gets the hint and not the
    // lock.
    static bool IsLocked() { return Global().curLevel < AnimalManager::kOpenLevel; }

    void Start() override {
        MapButton::Start();
        // The saved type counts from 1, so type 3 plays clip 2, "dog".
        spineAni->Play(kClips[AnimalManager::GetAnimalData().animal_type - 1], true);
        lockObj->SetActive(IsLocked());
        Listen(this, Event::ChangeAnimalDot, &AnimalBtn::OnChangeAnimalDot);
        if (IsLocked()) {
            m_timer->ShowText(fmt::format("Level {}", AnimalManager::kOpenLevel));
        } else if (Global().curLevel == AnimalManager::kOpenLevel) {
            StartRoutine(GuideTip1());
        } else {
            OnChangeAnimalDot();
        }
    }

    int64_t SecondsLeft() override { return SecondsUntilNext(Monday); }

    void OnTap() override {
        m_pointer.Hide();
        if (IsLocked()) return Utils::ShowGuideTip(fmt::format("Unlock at Level {}!", AnimalManager::kOpenLevel));
        Instantiate("UI/animals/SaveAnimals", Global().UIRoot);
    }

    void OnChangeAnimalDot() { ShowDot(AnimalManager::HasClaimableRow() || AnimalManager::IsChestDue()); }

    Routine GuideTip1() {
        co_await AfterPopups(1);
        // Read only after the wait, since the board may have been opened meanwhile and have set
        // the flag.
        if (AnimalManager::GetAnimalData().guide_tip != 0) co_return;
        m_pointer.Show(this, "Please help rescue the poor little animal!");
    }

    Ref<Skeleton> spineAni;
    Ref<Object> lockObj;
    ButtonPointer m_pointer;
};
DEFINE_COMPONENT(AnimalBtn)

}  // namespace vireo
