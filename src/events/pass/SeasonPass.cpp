/*
 * Keeps the rules of the pass on the save's VireoData: what a level gives, which levels have been
 * claimed, and how a season is closed. SeasonTable supplies the rewards, while a claim is a level
 * number in its track's list, so what is unclaimed is worked out from those lists and passLv.
 * Claim and ClaimAll enter the levels in the lists before they hand the rewards to SaveManager.
 * EndSeason builds on ClaimAll, resets the record, and leaves what it paid in kSeasonEndSave until
 * TakeEndToShow empties it.
 */
#include "events/pass/SeasonPass.h"

#include "core/lives/LifeManager.h"
#include "core/save/SaveManager.h"
#include "engine/base/AppLocal.h"
#include "engine/base/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFile.h"
#include "team/TeamManager.h"
#include "team/UserManager.h"

namespace vireo {
namespace {

constexpr const char* kSource = "vireo_pass";
constexpr const char* kLivesOwedPref = "pass_lives_owed";
constexpr const char* kGuideRunPref = "guide_pass_first";
/// From the end of a season until its finish popup has shown it, whether the end paid anything or not.
constexpr const char* kEndUnseenPref = "pass_end_unseen";

/// Written in the frame that pays it, and emptied as the finish popup takes it to show.
const SaveFile<SeasonPass::SeasonEnd> kSeasonEndSave{"SeasonEnd.save"};

// Filled by position, with free before gold, whereas a row of the season table has its premium
// entry first.
struct PackLevel {
    int level, free, gold;
};
// A level that is not listed has no pack on either track, and a 0 means none on that track: level
// 13 has pack 4 on gold and nothing on free.
constexpr PackLevel kCardPacks[] = {
    {3, 1, 4},  {5, 1, 3},  {7, 3, 4},  {10, 3, 5}, {13, 0, 4}, {15, 2, 5},
    {20, 3, 5}, {23, 2, 4}, {25, 3, 4}, {27, 0, 5}, {30, 5, 6},
};

PassEntry ReadEntry(const Json& json) {
    PassEntry entry{json[0].AsInt()};
    for (const Json& pair : json[1]) {
        // The number is cast straight to RewardType, so the enum's values must stay in step with
        // the numbers in the table.
        entry.rewards.push_back({static_cast<RewardType>(pair[0].AsInt()), pair[1].AsInt()});
    }
    return entry;
}

/// Without making a missing list, so that a look at the pass changes no save.
const std::optional<List<int>>& ClaimedOf(Track track) {
    const VireoData& pass = SaveManager::GetVireoData();
    return track == Track::Gold ? pass.passGoldClaimList : pass.passFreeClaimList;
}

bool HasClaimed(Track track) {
    const std::optional<List<int>>& list = ClaimedOf(track);
    return list && !list->empty();
}

// Level 0 counts on the free track alone, as gold has no reward there. With passLv 2 and a free
// list of {1}, this gives 0 and 2. The level is the record's, so crowns still pending do not
// count.
List<int> UnclaimedLevels(Track track) {
    List<int> levels;
    for (int level = track == Track::Free ? 0 : 1; level <= SaveManager::GetVireoData().passLv; ++level) {
        if (!SeasonPass::IsClaimed(track, level)) levels.push_back(level);
    }
    return levels;
}

}  // namespace

SeasonTable::SeasonTable() {
    constexpr const char* kName = "Configs/skiseason";
    const Json table = Json::Parse(Resources::ReadText(kName), kName);
    // The level in row[0] is not read: the lookups go by position, so the rows must stand in order
    // from level 1 without gaps.
    for (const Json& row : table[0]) m_rows.push_back({row[1].AsInt(), ReadEntry(row[2]), ReadEntry(row[3])});
}

int SeasonTable::NeedAt(int passLv) const {
    // Row passLv belongs to level passLv + 1, so its crowns are those needed to leave passLv: at
    // level 0 the first row is used. The table must have a row for every level up to kMaxLevel.
    return passLv < SeasonPass::kMaxLevel ? m_rows[passLv].crowns : SeasonPass::kCrownsPerPiggyStep;
}

PassEntry SeasonTable::Entry(Track track, int level) const {
    if (level > 0) return track == Track::Gold ? m_rows[level - 1].gold : m_rows[level - 1].free;
    return track == Track::Gold ? PassEntry{} : PassEntry{.rewards = {{RewardType::TNT, 1}}};
}

int SeasonTable::CardPackAt(Track track, int level) {
    for (const PackLevel& packs : kCardPacks) {
        if (packs.level == level) return track == Track::Gold ? packs.gold : packs.free;
    }
    return 0;
}

List<int>& SeasonPass::ClaimList(Track track) {
    VireoData& pass = SaveManager::GetVireoData();
    std::optional<List<int>>& list = track == Track::Gold ? pass.passGoldClaimList : pass.passFreeClaimList;
    return list ? *list : list.emplace();
}

bool SeasonPass::IsClaimed(Track track, int level) {
    const std::optional<List<int>>& list = ClaimedOf(track);
    return list && list->Contains(level);
}

// Looks at the claim list alone: that the level has been reached and that the rewards are the
// table's is for the caller to see to.
bool SeasonPass::Claim(Track track, int level, const List<RewardStep>& rewards) {
    if (IsClaimed(track, level)) return false;
    ClaimList(track).push_back(level);
    SaveManager::SaveRewardData(rewards, kSource);
    return true;
}

void SeasonPass::MergeReward(List<RewardStep>& list, const RewardStep& step) {
    Log::Info("type {}  num {}", ValueOf(step.type).ToText(), step.num);
    for (RewardStep& entry : list) {
        // Opposite signs keep separate entries, so they never cancel out: 1 and 2 of a type become
        // 3, but a −1 gets its own entry. A num of 0 matches neither sign and is appended.
        const bool sameSign = (entry.num > 0 && step.num > 0) || (entry.num < 0 && step.num < 0);
        if (entry.type != step.type || !sameSign) continue;
        entry.num += step.num;
        return;
    }
    list.push_back(step);
}

List<RewardStep> SeasonPass::Unclaimed(const List<Track>& tracks) {
    const SeasonTable table;
    Log::Info("passLv {}", SaveManager::GetVireoData().passLv);
    List<RewardStep> rewards;
    for (const Track track : tracks) {
        for (const int level : UnclaimedLevels(track)) {
            const PassEntry entry = table.Entry(track, level);
            for (const RewardStep& step : entry.rewards) MergeReward(rewards, step);
        }
    }
    return rewards;
}

List<RewardStep> SeasonPass::ClaimAll(const List<Track>& tracks) {
    // Must come before the loop below, which marks the levels as claimed; afterwards the same call
    // would find nothing left.
    const List<RewardStep> rewards = Unclaimed(tracks);
    for (const Track track : tracks) {
        // UnclaimedLevels gives a list of its own, so the claim list can grow while this loop
        // runs.
        for (const int level : UnclaimedLevels(track)) ClaimList(track).push_back(level);
    }
    SaveManager::SaveRewardData(rewards, kSource);
    return rewards;
}

bool SeasonPass::IsGuideAhead() {
    // Either sign is enough to hold the guide back. The pref is needed besides the claim, since
    // the claim goes when a season's end clears the record.
    return !Prefs::HasKey(kGuideRunPref) && !HasClaimed(Track::Free);
}

void SeasonPass::MarkGuideRun() {
    Prefs::SetInt(kGuideRunPref, 1);
}

void SeasonPass::EndGuideCutShort() {
    // Only the guide claims before the pref is written, and its claim is written first.
    if (!Prefs::HasKey(kGuideRunPref) && HasClaimed(Track::Free)) MarkGuideRun();
}

// The order matters: ClaimAll needs the old passLv and claim lists, and the premium flag and the
// piggy's coins are read before ResetVireoData clears them. The new month is written after the
// reset, through the same reference, so the reset must leave the record in place.
void SeasonPass::EndSeason() {
    VireoData& pass = SaveManager::GetVireoData();
    const bool premium = pass.buyGoldPass;
    // One that the popup has not shown yet is shown with this one.
    SeasonEnd& end = *kSeasonEndSave;
    for (const RewardStep& step : ClaimAll(premium ? List<Track>{Track::Gold, Track::Free} : List<Track>{Track::Free}))
        MergeReward(end.rewards, step);
    // Without the premium pass the piggy's coins lapse: 300 of them pay 0.
    const int pigCoins = premium ? pass.pigCoin : 0;
    // Added, not set: with 200 from an end not yet shown and 300 now, the popup shows 500, while
    // the line below pays just the 300.
    end.pigCoins += pigCoins;
    SaveManager::AddCoin(pigCoins, "pig_reward");
    SaveManager::ResetVireoData();
    pass.startMonth = DateTime::Now().Month();
    Prefs::SetInt(kEndUnseenPref, 1);
}

bool SeasonPass::IsEndToShow() {
    // An end written before the mark existed is known by what it paid.
    return Prefs::HasKey(kEndUnseenPref) || !kSeasonEndSave->rewards.empty() || kSeasonEndSave->pigCoins > 0;
}

bool SeasonPass::IsEndEmpty() {
    // A record still on another month has not been ended, so what it will pay is not known yet and
    // it does not count as empty.
    return SaveManager::GetVireoData().startMonth == DateTime::Now().Month() && kSeasonEndSave->rewards.empty() &&
           kSeasonEndSave->pigCoins == 0;
}

SeasonPass::SeasonEnd SeasonPass::TakeEndToShow() {
    Prefs::DeleteKey(kEndUnseenPref);
    // Emptied as it is handed over, so a second call gives no rewards and 0 coins.
    return std::exchange(*kSeasonEndSave, {});
}

void SeasonPass::OwePremiumLives() {
    Prefs::SetInt(kLivesOwedPref, 1);
}

void SeasonPass::PayPremiumLives() {
    if (!Prefs::HasKey(kLivesOwedPref)) return;
    // Removed before the lives are given, so that a repeated call pays nothing. The cap is raised
    // before MaxLife() is asked for the amount.
    Prefs::DeleteKey(kLivesOwedPref);
    LifeManager::RaiseCapForGoldPass();
    LifeManager::AddLife(LifeManager::MaxLife());
}

void SeasonPass::ShareWithTeam() {
    if (UserManager::GetUserInfo().teamId != 0) TeamManager::CreateOrderInfo(kSource);
}

}  // namespace vireo
