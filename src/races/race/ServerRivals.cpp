// Races against players from the social server, in place of simulated rivals.

#include "core/Core.h"
#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "races/race/SkyRaceManager.h"
#include "team/TeamManager.h"

namespace vireo {
namespace {

constexpr float kGiftSeconds = 1.5f;

}  // namespace

void SkyRaceManager::UpdateUsersData(const List<int>& idlist, std::function<void(const std::string&)> action,
                                     Action failAction) {
    Log::Info("真实数据");
    // An empty list ends here with neither callback run, so a caller that waits for one of them
    // must not pass an empty list.
    if (idlist.empty()) return;
    List<std::string> ids;
    for (const int id : idlist) ids.push_back(std::to_string(id));
    // "%2C" is the percent-encoded comma, so the ids stay one value inside a URL.
    TeamManager::GetUsersByIds(Join(ids, "%2C"), std::move(action), std::move(failAction));
}

std::optional<List<SkyRaceUserInfo>> SkyRaceManager::ReadRivals(const std::string& code) {
    const Json reply = Json::Parse(code, "the list of racers");
    const std::string message = reply["msg"].IsString() ? reply["msg"].AsString() : "";
    Log::Info("msg: {}", message);
    // A "msg" that is absent or not a string has become "" above, and so counts as a failure like
    // any other text but "success".
    if (message != "success") return std::nullopt;
    return FromJsonValue<List<SkyRaceUserInfo>>(reply["data"], "the list of racers");
}

void SkyRaceManager::GetSkyRaceListAction(const std::string& code) {
    const auto rivals = ReadRivals(code);
    if (!rivals) return GetSkyRaceFail();
    Log::Info("success");
    // `AddRival` appends and draws each player's pace here. It has to come before `BeginRace`,
    // which saves the list.
    for (const SkyRaceUserInfo& rival : *rivals) AddRival(rival);
    BeginRace();
    GetSkyRaceData().isStart ? Instance().ShowSkyRaceStartLayer() : Instance().GiveStartGift(kGiftSeconds);
}

void SkyRaceManager::GetSkyRaceFail() {
    GetSkyRaceData().isOpen = false;
    Instance().AllowTouches();
    Utils::ShowGuideTip("Network request failed. Please try again later!");
}

}  // namespace vireo
