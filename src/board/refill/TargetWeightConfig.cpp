/*
 * Loads the weight table once, when the singleton is first used, and then looks entries up by
 * position: id 1 reads entry 0, and the stored target is not compared.
 */
#include "board/refill/TargetWeightConfig.h"

#include "engine/io/Resources.h"

namespace vireo {
namespace {

struct WeightTable {
    List<TargetWeightData> data;
    RECORD(WeightTable, data)
};

}  // namespace

TargetWeightConfig::TargetWeightConfig() : data(Resources::LoadTable<WeightTable>("Configs/target_weight").data) {}

float TargetWeightConfig::GetWeightByTarget(int target) {
    const List<TargetWeightData>& data = Instance().data;
    return target >= 1 && target <= data.Count() ? data[target - 1].weight : 0;
}

}  // namespace vireo
