/*
 * Converts between the numeric text that names an item and its kind and level, and looks up the
 * picture and icon scale that belong to them. Parse is the one range check: the lookups index
 * their tables by kind - 1 and level - 1, so a default id of kind 0 must not reach them.
 */
#include "minigames/merge/MergeData.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "minigames/shared/MergeImageConfig.h"

namespace vireo {
namespace {

constexpr int kIdsPerKind = 10000;
constexpr int kSnowman = 5;
constexpr Array<const char*, MergeId::kKinds> kKindNames{"Ice", "Animal", "Tools", "Coffee", "Snowman", "Yarn"};
constexpr Array<float, 4> kIconScales{0.78f, 0.84f, 0.9f, 0.95f};
constexpr Array<float, 3> kSnowmanScales{0.85f, 0.9f, 0.95f};

}  // namespace

std::optional<MergeId> MergeId::Parse(std::string_view text) {
    const int number = TryParseInt(text).value_or(0);
    // 20003 splits into kind 2, level 3. Text that is not a number counts as 0 and fails the check
    // below.
    const MergeId id{number / kIdsPerKind, number % kIdsPerKind};
    if (id.kind >= 1 && id.kind <= kKinds && id.level >= 1 && id.level <= id.TopLevel()) return id;
    Log::Error("Merge id error!!! {}", text);
    return {};
}

std::string MergeId::Text() const {
    return std::to_string(kind * kIdsPerKind + level);
}

const char* MergeId::KindName() const {
    return kKindNames[kind - 1];
}

Sprite MergeId::Picture() const {
    return MergeImageConfig::Load(fmt::format("UI/merge/MergeImageConfig{}", kind)).OfLevel(level);
}

std::optional<float> MergeId::IconScale() const {
    if (level > (kind == kSnowman ? kSnowmanScales.Count() : kIconScales.Count())) return {};
    return kind == kSnowman ? kSnowmanScales[level - 1] : kIconScales[level - 1];
}

}  // namespace vireo
