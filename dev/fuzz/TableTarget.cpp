// The table loaders. An input is the name of a loader, a line break, and the table's text.

#include "board/level/GuideConfig.h"
#include "core/data/BoosterConfig.h"
#include "core/difficulty/DynamicConfig.h"
#include "drive/Driver.h"
#include "engine/base/Required.h"
#include "engine/io/Resources.h"
#include "events/album/PasterConfigs.h"
#include "events/animals/AnimalManager.h"
#include "fuzz/FuzzTarget.h"
#include "minigames/merge/MergeManager.h"
#include "minigames/shared/DataTableParser.h"
#include "minigames/shared/MergeImageConfig.h"
#include "platform/config/RemoteRecords.h"
#include "races/tasks/TaskManager.h"

namespace vireo::fuzz {
namespace {

// Run puts the input's text under this name before it calls a loader, so each loader reads the
// same name and the real resources named as samples stay as they are.
constexpr const char* kServedAs = "Configs/fuzzed";

template <class T>
bool LoadJson() {
    // Stays empty if the load is refused, so it is unwrapped only after Accepts has returned true.
    std::optional<T> table;
    if (!Accepts([&] { table = Resources::LoadTable<T>(kServedAs); })) return false;
    ToJson(Required(std::move(table), "an accepted table"));  // Touches all that was read, for the sanitizers.
    return true;
}

/// Reads one cell beyond each edge too.
template <char kSeparator>
bool LoadBoard() {
    // The loops below run from -1 to 7 in both directions, so a 7 by 7 table is asked for 81
    // cells, 32 of them outside it.
    constexpr int kSide = 7;
    const BoardTable table(kServedAs, kSeparator, kSide, kSide);
    bool hasItem = false;
    for (int row = -1; row <= kSide; ++row) {
        for (int col = -1; col <= kSide; ++col) {
            const std::optional<std::string> text = table.TextAt(row, col);
            // A cell that has text but reads as 0 does not count, so a table of zeros is read in
            // full and still returns false. There is no early exit, because the reads themselves
            // are the test.
            if (text && table.NumberAt(row, col) != 0) hasItem = true;
        }
    }
    return hasItem;
}

bool LoadMergeItems() {
    const List<MergeConfig> rows = MergeManager::ParseConfigData(Resources::ReadText(kServedAs));
    // Counting visits every row, so each id goes through the parser; a search for one valid id
    // would stop at the first.
    return std::ranges::count_if(rows, [](const MergeConfig& row) { return MergeId::Parse(row.id).has_value(); }) > 0;
}

// `name` is matched with the input's first line, `sample` is the resource whose text becomes the
// seed, and `load` says whether the text was accepted.
struct Loader {
    std::string_view name;
    const char* sample;
    bool (*load)();
};

// A stored input finds its loader by name alone, so after a renaming Run returns false for inputs
// that carry the old name.
constexpr Loader kLoaders[] = {
    {"boosters", "Configs/BoosterConfig", LoadJson<BoosterConfig>},
    {"difficulty", "Configs/dynamic", LoadJson<DynamicConfig>},
    {"stages", "Configs/BingoConfigs", LoadJson<BookConfigs>},
    {"shop", "Configs/ShopConfigs", LoadJson<ShopConfigs>},
    {"packs", "UI/pack/configs/HardLevelConfigs", LoadJson<PackRewardConfigs>},
    {"album", "Configs/PasterConfigs", LoadJson<PasterConfigs>},
    {"cards", "Configs/pasterConfig1", LoadJson<PasterConfig>},
    {"animals", "UI/animals/AnimalData", LoadJson<AnimalData>},
    {"animal-icons", "UI/animals/AnimalTaskSprites", LoadJson<AnimalTaskSprites>},
    {"videos", "Configs/rmb_configs", LoadJson<RmbVideoConfig>},
    {"tasks", "Configs/TaskConfigs", LoadJson<TaskData>},
    {"tutorial", "guide/level1", LoadJson<GuideConfig>},
    {"merge-pictures", "UI/merge/MergeImageConfig1", LoadJson<MergeImageConfig>},
    {"merge-items", "UI/merge/merge_configs", LoadMergeItems},
    {"commas", "UI/merge/merge_map", LoadBoard<','>},
    {"tabs", "UI/icecream_merge/merge_map_config", LoadBoard<'\t'>},
};

class TableTarget : public Target {
public:
    TableTarget() {
        m_driver.Errors().Allow("");  // Logging is how these loaders report a damaged table.
        m_driver.LaunchBare();
    }

    List<std::string> Seeds() override {
        List<std::string> seeds;
        for (const Loader& loader : kLoaders)
            seeds.push_back(fmt::format("{}\n{}", loader.name, Resources::ReadText(loader.sample)));
        return seeds;
    }

    bool Run(std::string_view input) override {
        const Labelled table(input);
        const Loader* loader = std::ranges::find(kLoaders, table.label, &Loader::name);
        if (loader == std::end(kLoaders)) return false;
        // This must come before the load, since the loaders take no argument and read whatever is
        // served at that moment.
        Resources::Override(kServedAs, std::string(table.body));
        return loader->load();
    }

    // Keeps the label, so that a variant reaches the same loader. An empty result, for a body that
    // is not JSON or when the draw is not 0, makes the caller fall back on libFuzzer's own byte
    // mutations.
    std::string Mutate(std::string_view input, RandomSource& random) override {
        const Labelled table(input);
        const std::optional<Json> json = random.Range(0, 3) == 0 ? TryParse(table.body) : std::nullopt;
        return json ? fmt::format("{}\n{}", table.label, MutateJson(*json, random).Dump()) : "";
    }

private:
    Driver m_driver;
};

}  // namespace

std::unique_ptr<Target> MakeTableTarget() {
    return std::make_unique<TableTarget>();
}

}  // namespace vireo::fuzz
