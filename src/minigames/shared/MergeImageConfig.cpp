/*
 * Loads picture chains, kept by path after the first request, and single reward stages, whose
 * table is requested on each call.
 */
#include "minigames/shared/MergeImageConfig.h"

#include "engine/base/AppLocal.h"
#include "engine/io/Resources.h"

namespace vireo {

const MergeImageConfig& MergeImageConfig::Load(const std::string& path) {
    // The empty entry goes in before the loading, so a table that failed stays empty and is not
    // tried again.
    const auto [entry, isNew] = AppLocal<std::map<std::string, MergeImageConfig>>().try_emplace(path);
    MergeImageConfig& config = entry->second;
    if (isNew) Guarded([&] { config = Resources::LoadTable<MergeImageConfig>(path); });
    return config;
}

BookStep LoadRewardStage(std::string_view path, int index) {
    const List<BookStep> stages = Resources::LoadTable<BookConfigs>(path).list;
    if (index < 0 || index >= stages.Count()) throw Error("{} has no stage {}", path, index);
    return stages[index];
}

}  // namespace vireo
