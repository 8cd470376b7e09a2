#pragma once

#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "events/animals/AnimalManager.h"
#include "support/UiTest.h"

namespace vireo {

/// A board on its own, without the map.
class MinigameTest : public UiTest {
protected:
    static int Coins() { return SaveManager::GetWalletData().coin; }
    static Vec2 OnScreen(const Ref<Object>& parent, Vec2 local) {
        return Screen::FromWorld(parent->LocalToWorld(local));
    }
    static int OpenPopups() { return Global().UIRoot->ChildCount() - 1; }

    /// A running animal rescue whose only task is the boards'.
    static void StartRescue() {
        AnimalSaveData& rescue = AnimalManager::GetAnimalData();
        rescue.animal_open = true;
        rescue.stepLists = {{static_cast<int>(AnimalTaskType::merge), 0}};
        AnimalManager::SaveData();
    }
    static int RescuePoints() { return AnimalManager::GetAnimalData().stepLists[0].num; }

    /// Taps a reward popup until it has gone.
    void TapAway(std::string_view popup) {
        const std::string name = fmt::format("{}(Clone)", popup);
        for (int taps = 0; Global().UIRoot->Find(name); ++taps) {
            if (taps == 60) throw Error("{} does not go", popup);
            Run("tap 360,720\nwait 0.3");
        }
    }
};

}  // namespace vireo
