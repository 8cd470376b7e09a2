#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "races/race/SkyRaceData.h"

namespace vireo {

/// Base of what shows one racer: a lane of a race screen, or an entry of the start screen's panel.
class Racer : public Component {
    COMPONENT(Racer, Component, nameText, teamImage, lvText)

public:
    /// As shown, or as it will be when the animation ends.
    int Progress() const { return currLevel - startLevel; }
    /// The same, but no more than the finish.
    int Score() const { return std::min(Progress(), EndCount); }

    int currLevel = 0;

protected:
    void ShowPlayer(int level);
    void ShowRival(const SkyRaceUserInfo& info, int level);

    Ref<Text> nameText;
    Ref<Image> teamImage;
    Ref<Text> lvText;
    int startLevel = 0;
    int EndCount = 3;
    bool isOwn = false;
};

/// The racers from first to last by their `IsAheadOf`. Equal ones stay in list order, with the player last.
template <class T>
List<Ref<T>> Standings(List<Ref<T>> rivals, const Ref<T>& player) {
    rivals.push_back(player);
    std::stable_sort(rivals.begin(), rivals.end(), [](const Ref<T>& a, const Ref<T>& b) { return a->IsAheadOf(*b); });
    return rivals;
}

}  // namespace vireo
