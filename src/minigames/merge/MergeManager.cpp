/*
 * Holds the merge board's lasting state in one save object, and answers questions about it and
 * about the item table, which is parsed once from a text resource. Most changes stay in memory
 * until SaveData is called; ResetAllData and AddMergeBoxNum call it themselves. Kinds count from
 * 1, and small helpers turn a kind into an index for the lists and flags of the save. InitData has
 * to run before the highest levels are read or raised, since it gives that list its full length.
 * The count of opened boxes lives in the preferences, apart from the save.
 */
#include "minigames/merge/MergeManager.h"

#include "core/popup/UIPopManager.h"
#include "core/save/OwedRecord.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFile.h"

namespace vireo {
namespace {

const SaveFile<MergeConfigData> kSave{MergeManager::kFileName};

/// What older code left owed of the count of boxes taken. Its amount is the boxes counted.
constexpr std::string_view kOwedOpened = "merge box opened", kOpened = "opened";

constexpr const char* kItemTable = "UI/merge/merge_configs";
constexpr int kItemColumns = 7;

// Indexed by kind - 1, so the order of the entries matters: kind 2 reads unlockItems2 at index 1.
constexpr Array<List<int> MergeConfigData::*, MergeId::kKinds> kDiscovered{
    &MergeConfigData::unlockItems1, &MergeConfigData::unlockItems2, &MergeConfigData::unlockItems3,
    &MergeConfigData::unlockItems4, &MergeConfigData::unlockItems5, &MergeConfigData::unlockItems6};
// The first entry belongs to kFirstClosedKind. The kinds below it have no flag, as they are open
// from the start.
constexpr Array<bool MergeConfigData::*, 4> kOpenFlags{
    &MergeConfigData::order_unlock_3, &MergeConfigData::order_unlock_4, &MergeConfigData::order_unlock_5,
    &MergeConfigData::order_unlock_6};

bool IsKind(int kind) {
    return kind >= 1 && kind <= MergeId::kKinds;
}

// The kind must lie between kFirstClosedKind and kKinds; nothing here checks it. IsKindOpen tests
// the lower bound before it calls this.
bool& OpenFlag(int kind) {
    return kSave.Get().*kOpenFlags[kind - MergeId::kFirstClosedKind];
}

List<int>& DiscoveredLevels(int kind) {
    return kSave.Get().*kDiscovered[kind - 1];
}

// An order without items must go as well: a card with no entries would count as complete, and
// booking it reads the first id.
bool IsDamaged(const OrderData& order) {
    const auto namesNoItem = [](const std::string& id) { return !MergeId::Parse(id); };
    return order.mergeIds.empty() || std::ranges::any_of(order.mergeIds, namesNoItem);
}

// All or nothing: one number that does not parse drops the whole row. Columns beyond the seventh
// are ignored.
std::optional<MergeConfig> ParseRow(std::string_view line) {
    const List<std::string> fields = Split(line, '\t');
    if (fields.Count() < kItemColumns) return {};
    const auto level = TryParseInt(fields[3]), price = TryParseInt(fields[4]);
    const auto energy = TryParseInt(fields[5]), sell = TryParseInt(fields[6]);
    if (!level || !price || !energy || !sell) return {};
    return MergeConfig{fields[0], fields[1], fields[2], *level, *price, *energy, *sell};
}

void CountOpenedBoxes(int boxes) {
    Prefs::SetInt(MergeManager::kOpenedBoxesPref, Prefs::GetInt(MergeManager::kOpenedBoxesPref) + boxes);
}

}  // namespace

MergeConfigData& MergeManager::GetMergeConfigData() {
    return *kSave;
}

void MergeManager::SaveData() {
    kSave.Save();
    // The month's popup has done its work once the board it laid out is on disk, for a player who has had the guide.
    if (!kSave->IsOpeningDue()) UIPopManager::Seen(PopLayerName::Merge);
}

void MergeManager::OpeningSeen() {
    if (kSave->IsBuilt()) UIPopManager::Seen(PopLayerName::Merge);
}

void MergeManager::InitData() {
    // Fills up a short list with level 1 and leaves the levels already recorded as they are.
    // UpdateLevel indexes this list without a check of its own.
    kSave->order_max_level.resize(MergeId::kKinds, 1);
    if (std::erase_if(kSave->order_datas, IsDamaged) > 0) Log::Error("{} held a damaged order", kFileName);
}

void MergeManager::ResetAllData() {
    MergeConfigData& data = *kSave;
    data.dataList.clear();
    data.order_datas.clear();
    data.order_max_level.assign(MergeId::kKinds, 1);
    // Level 1 of each kind counts as discovered from the first day.
    for (const auto levels : kDiscovered) data.*levels = {1};
    for (const auto isOpen : kOpenFlags) data.*isOpen = false;
    data.seedCount = 0;
    data.hasSeed = false;
    data.mergeBoxNum = 1;
    // shopLists is left as it is. Day 0 matches no day of a year counted from 1, which makes the
    // shop draw a new offer when it next opens.
    data.shopRefleshDay = 0;
    data.merge_open = true;
    Prefs::SetInt(kOpenedBoxesPref, 0);
    SaveData();
}

void MergeManager::AddMergeBoxNum(int num) {
    if (!kSave->merge_open) return;
    kSave->mergeBoxNum += num;
    SaveData();
}

void MergeManager::CountOpenedBox() {
    CountOpenedBoxes(1);
}

void MergeManager::PayOpenedBox() {
    Owed::Pay(kOwedOpened, {{std::string(kOpened), CountOpenedBoxes}});
}

// Without an offer nothing happens. The stock is not checked here; the shop's slot refuses the
// purchase beforehand when its count is 0.
void MergeManager::BuyShopItem(std::string_view mergeId) {
    auto& slots = kSave->shopLists;
    if (!slots) return;
    for (MergeShopStep& slot : *slots) {
        if (slot.mergeId == mergeId) --slot.curCount;
    }
}

const List<MergeConfig>& MergeManager::GetMergeCofigs() {
    std::optional<List<MergeConfig>>& rows = Instance().configList;
    // An empty result is kept as well, so a table that could not be read is not tried again on
    // later calls.
    if (!rows) rows = ReadItemTable();
    return *rows;
}

// The pointer leads into the cached table, so it holds as long as that list is not rebuilt.
const MergeConfig* MergeManager::GetMergeData(std::string_view mergeid) {
    const List<MergeConfig>& rows = GetMergeCofigs();
    const auto row = std::ranges::find(rows, mergeid, &MergeConfig::id);
    return row == rows.end() ? nullptr : &*row;
}

// An id that the table lacks adds nothing, and an id that stands twice counts twice: energies of
// 5, 5 and an unknown item make 10.
int MergeManager::EnergyOf(const OrderData& order) {
    int energy = 0;
    for (const std::string& id : order.mergeIds) {
        if (const MergeConfig* config = GetMergeData(id)) energy += config->energy;
    }
    return energy;
}

List<MergeConfig> MergeManager::ReadItemTable() {
    List<MergeConfig> rows;
    Guarded([&] { rows = ParseConfigData(Resources::ReadText(kItemTable)); });
    if (rows.empty()) Log::Error("{} has no rows; its lines must end in CR LF", kItemTable);
    return rows;
}

List<MergeConfig> MergeManager::ParseConfigData(std::string_view fileContent) {
    constexpr std::string_view kLineEnd = "\r\n";
    List<MergeConfig> rows;
    bool isHeader = true;
    for (size_t start = 0; start < fileContent.size();) {
        // Without another line end the rest of the text is one line. A file with bare LF ends is
        // thus a single line, taken for the header, and yields no rows.
        const size_t end = std::min(fileContent.find(kLineEnd, start), fileContent.size());
        const std::string_view line = fileContent.substr(start, end - start);
        start = end + kLineEnd.size();
        // The empty test comes first, so a blank line above the header does not use up isHeader.
        if (line.empty() || std::exchange(isHeader, false)) continue;
        if (const std::optional<MergeConfig> row = ParseRow(line)) rows.push_back(*row);
    }
    return rows;
}

// The left side guards the right: OpenFlag would index below its array for a kind that has no
// flag.
bool MergeManager::IsKindOpen(int kind) {
    return kind < MergeId::kFirstClosedKind || OpenFlag(kind);
}

bool MergeManager::OpenKind(int kind) {
    if (IsKindOpen(kind)) return false;
    OpenFlag(kind) = true;
    return true;
}

// A kind outside the range is simply not discovered. IsKind must come first, as DiscoveredLevels
// indexes without a check.
bool MergeManager::IsDiscovered(MergeId id) {
    return IsKind(id.kind) && DiscoveredLevels(id.kind).Contains(id.level);
}

// The level is added once at most, so repeated calls for the same item do not lengthen the saved
// list.
void MergeManager::UnlockItem(MergeId id) {
    if (IsKind(id.kind) && !IsDiscovered(id)) DiscoveredLevels(id.kind).push_back(id.level);
}

// The record can rise but not fall. The kind must be from 1 to kKinds.
void MergeManager::UpdateLevel(MergeId id) {
    int& highest = kSave->order_max_level[id.kind - 1];
    highest = std::max(highest, id.level);
}

}  // namespace vireo
