#include "map/gates/Gates.h"

#include "offers/PackManager.h"

namespace vireo {

/// The order is that of the buttons in their columns and of the popups in their queue.
void RunGates(MapEntry& entry) {
    // A gate that fails must not take the others with it.
    const auto run = [&](void (*gate)(MapEntry&)) { Guarded([&] { gate(entry); }); };

    // The big-catch, weekend, choose-one and hard-level offers.
    run([](MapEntry& map) { PackManager::Init(map.right); });

    // The merge board, days 1 to 15.
    run(InitMergeBtn);

    // The ice-cream board, from day 16.
    run(InitIcecreamMerge);

    // The animal rescue, weekly.
    run(InitAnimalBtn);

    // The album, monthly.
    run(InitCardPack);

    // Deruv Izedi, Monday to Thursday.
    run(InitLuckyBingo);

    // The dinghy race, Monday to Thursday, and the sky race, Friday to Sunday.
    run(InitSkyRaceBtn);

    // Rizivodi Div, twice a week.
    run(InitCarnieReward);

    // The boxing duel, Friday to Sunday.
    run(InitBoxingDuel);

    // Varad Ezor.
    run(InitSuperBall);

    // The daily task.
    run(InitDailyTask);

    // The starter pack, for a day, twice.
    run(InitStarterPackBtn);

    // The piggy bank, weekly.
    run(InitPiggyBtn);

    // The circle pack, twice a week.
    run(InitCiclePack);

    // The grandpa pack, Tuesday to Friday.
    run(InitGrandaPackBtn);

    // The team pack, Saturday to Monday.
    run(InitTeamPackBtn);

    // The remove-ads offer.
    run(InitRemoveAd);

    // The crazy gift, until it is finished.
    run(IniCrazyGift);

    // The scratch coupon, weekly.
    run(InitCoupon);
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
