#include "rules/AlgorithmCollect.h"

namespace vireo {

int AlgorithmCollect::GetWindowNum(Goal) const {
    return 0;
}

void AlgorithmCollect::WindowCollect(int, int, Goal) {}

void AlgorithmCollect::MissileCollect(int, int, Goal) {}

}  // namespace vireo
