// Gates that are out of use.

#include "core/Core.h"
#include "core/lives/LifeManager.h"
#include "map/gates/Gates.h"

namespace vireo {

// Each flag has its own level bar, so with both set a player may get one pack, both or none.
void ShowCiclePackLayer(const MapEntry& entry, bool isShowPack1, bool isShowPack2) {
    if (isShowPack1 && entry.level >= GameConfig::CirclePack) Instantiate("UI/pack/CirclePack", Global().UIRoot);
    if (isShowPack2 && entry.level >= GameConfig::CarnieReward) Instantiate("UI/pack/CarnieReward", Global().UIRoot);
}

void InitBlackPackBtn(MapEntry& entry) {
    constexpr int kFirstLevel = 29;
    const int sinceStart = Utils::ContnueTime(entry.now, 2023, 11, 24);
    const int sinceEnd = Utils::ContnueTime(entry.now, 2023, 12, 26);
    Log::Info("startDay {}", sinceStart);
    Log::Info("endDay {}", sinceEnd);
    // The start counts as inside the sale and the end as outside.
    if (entry.level < kFirstLevel || sinceStart < 0 || sinceEnd >= 0) return;
    // Used as a flag, not a day: 0 until the popup has been queued, then 1. The button comes at
    // every entry of the sale.
    if (int& announced = SaveManager::GetGameProgress().black_friday_day; announced == 0) {
        announced = 1;
        UIPopManager::AddPopList(PopLayerName::BlackFriday);
    }
    entry.AddButton(entry.right, "UI/pack/BlackFridayBtn");
}

void ShowFreeLives(const MapEntry& entry) {
    // `free_reward_lives` is compared with the day of the year. It is only read here, so showing
    // the layer does not use up the day.
    if (!LifeManager::IsNoEnoughLife() || SaveManager::GetSingleData().free_reward_lives == entry.day) return;
    AudioManger::PlayButtonSound();
    Instantiate("UI/NewView/FreeLivesReward", Global().UIRoot);
}

}  // namespace vireo
