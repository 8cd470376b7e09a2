#pragma once

#include "core/reward/Reward.h"
#include "engine/render/Sprite.h"

namespace vireo {

/// The pictures of one chain of items, from level 1 up.
struct MergeImageConfig {
    List<Sprite> sprites;

    /// Read once a launch. A damaged table is logged and has no pictures.
    static const MergeImageConfig& Load(const std::string& path);
    /// Empty for a level that the chain lacks.
    Sprite OfLevel(int level) const { return level >= 1 && level <= sprites.Count() ? sprites[level - 1] : Sprite(); }

    RECORD(MergeImageConfig, sprites)
};

/// One stage of a reward table. Throws, naming the table, when it has no such stage.
BookStep LoadRewardStage(std::string_view path, int index);

}  // namespace vireo
