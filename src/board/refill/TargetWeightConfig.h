#pragma once

#include "core/base/Singleton.h"
#include "engine/io/Reflect.h"

namespace vireo {

struct TargetWeightData {
    int target = 0;
    float weight = 0;
    RECORD(TargetWeightData, target, weight)
};

/// How much work one item of each goal is, from "Configs/target_weight". It measures how near a lost level was to won.
class TargetWeightConfig : public BaseSingelton<TargetWeightConfig> {
public:
    TargetWeightConfig();
    /// 0 for an id that the table lacks.
    static float GetWeightByTarget(int target);

private:
    List<TargetWeightData> data;  ///< in id order, from 1
};

}  // namespace vireo
