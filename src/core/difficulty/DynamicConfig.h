#pragma once

#include "engine/base/AppLocal.h"
#include "engine/io/Resources.h"

namespace vireo {

struct DynamicCreater {
    int start_type = 0;
    int end_type = 0;
    int group = 0;

    RECORD(DynamicCreater, start_type, end_type, group)
};

struct DynamicStep {
    int dda_level = 0;
    int start_move = 0;
    int step = 0;
    int interval = 0;
    DynamicCreater creater1;
    DynamicCreater creater2;

    RECORD(DynamicStep, dda_level, start_move, step, interval, creater1, creater2)
};

/// A script of spawn changes by difficulty, "Configs/dynamic". No level uses one yet.
struct DynamicConfig {
    List<DynamicStep> dynamic;

    /// Read at first use.
    static DynamicConfig& Instance() {
        auto& config = AppLocal<std::optional<DynamicConfig>>();
        return config ? *config : config.emplace(Resources::LoadTable<DynamicConfig>("Configs/dynamic"));
    }
    static void SetConfig(DynamicConfig config) { AppLocal<std::optional<DynamicConfig>>() = std::move(config); }

    RECORD(DynamicConfig, dynamic)
};

}  // namespace vireo
