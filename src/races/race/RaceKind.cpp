/*
 * Holds the fixed data of the two races and picks the one that the race record names. Callers ask
 * Current when they need it instead of keeping a copy, so templates, prizes and the countdown
 * change together when the record turns to the other race.
 */
#include "races/race/RaceKind.h"

#include "core/base/Countdown.h"
#include "engine/io/Resources.h"
#include "events/album/PasterManager.h"
#include "races/race/SkyRaceManager.h"

namespace vireo {
namespace {

// The fields must stay in the order of the struct, as designated initializers require. A rival
// takes from 90 to 799 seconds for a level here.
constexpr RaceKind kSky{
    .button = "UI/skyrace/SkyRaceBtn",
    .startPopup = "UI/skyrace/SkyRaceStartLayer",
    .screen = "UI/skyrace/SkyRace",
    .panel = "UI/skyrace/BeginLevel",
    .stepIcon = "UI/DinghyRace/Image2",
    .ownFinish = "UI/skyrace/EndSkyRaceOwn",
    .rivalFinish = "UI/skyrace/EndSkyRaceUser",
    .prizeTable = "Configs/SkyRaceConfigs",
    .fastest = 90,
    .slowest = 800,
    .endsOn = Monday,
};

constexpr RaceKind kDinghy{
    .button = "UI/DinghyRace/DinghyRaceBtn",
    .startPopup = "UI/DinghyRace/DinghyRaceStartLayer",
    .screen = "UI/DinghyRace/DinghyRace",
    .panel = "UI/DinghyRace/BeginLevel2",
    .stepIcon = "UI/DinghyRace/Image",
    .ownFinish = "UI/DinghyRace/EndSkyRaceOwn",
    .rivalFinish = "UI/DinghyRace/EndSkyRaceUser",
    .prizeTable = "Configs/DinghyRaceConfigs",
    .fastest = 80,
    .slowest = 500,
    .endsOn = Friday,
};

}  // namespace

const RaceKind& RaceKind::Current() {
    return SkyRaceManager::GetSkyRaceData().IsDinghy() ? kDinghy : kSky;
}

List<RewardStep> RaceKind::Prize(int row) const {
    // While the album runs, the sky race reads "Configs/SkyRaceConfigs2". Rows count from 0 up to
    // kRacePrizes - 1.
    const std::string table = std::string(prizeTable) + (PasterManager::Instance().openCardPack ? "2" : "");
    return Resources::LoadTable<BookConfigs>(table).list[row].list;
}

int64_t RaceKind::SecondsLeft() const {
    // The sky race's count starts over on Monday; the dinghy race's runs out.
    if (endsOn == Monday) return SecondsUntilNext(Monday);
    return SecondsUntilWeekday(endsOn);
}

}  // namespace vireo
