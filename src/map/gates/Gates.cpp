#include "map/gates/Gates.h"

#include "offers/PackManager.h"

namespace vireo {
namespace {

using Gate = void (*)(MapEntry&);

void InitWeeklyOffers(MapEntry& entry) {
    PackManager::Init(entry.right);
}

/// The order is that of the buttons in their columns and of the popups in their queue.
constexpr Gate kGates[] = {
    InitWeeklyOffers,    // big catch, weekend, choose-one and hard level
    InitMergeBtn,        // days 1 to 15
    InitIcecreamMerge,   // from day 16
    InitAnimalBtn,       // weekly
    InitCardPack,        // the album, monthly
    InitLuckyBingo,      // Deruv Izedi, Monday to Thursday
    InitSkyRaceBtn,      // dinghies Monday to Thursday, balloons Friday to Sunday
    InitCarnieReward,    // Rizivodi Div, twice a week
    InitBoxingDuel,      // Friday to Sunday
    InitSuperBall,       // Varad Ezor
    InitDailyTask,       // daily
    InitStarterPackBtn,  // for a day, twice
    InitPiggyBtn,        // weekly
    InitCiclePack,       // twice a week
    InitGrandaPackBtn,   // Tuesday to Friday
    InitTeamPackBtn,     // Saturday to Monday
    InitRemoveAd,        // while its window runs
    IniCrazyGift,        // until it is finished
    InitCoupon,          // weekly
};

}  // namespace

void RunGates(MapEntry& entry) {
    // A gate that fails must not take the others with it.
    for (const Gate gate : kGates) Guarded([&] { gate(entry); });
}

Ref<Object> MapEntry::AddButton(const Ref<Object>& column, std::string_view path, std::string_view name) {
    const Ref<Object> button = CreateButton(path, column);
    if (!name.empty()) button->SetName(std::string(name));
    return button;
}

Ref<Object> MapEntry::CreateButton(std::string_view path, const Ref<Object>& column) {
    return Instantiate(path, column);
}

}  // namespace vireo
