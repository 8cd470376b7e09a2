#pragma once

#include "rules/AlgorithmBase.h"

namespace vireo {

/// The short effects on the board's cells. None changes the board or plays a sound.
class AlgorithmAction : public AlgorithmBase<AlgorithmAction> {
public:
    /// Shows "effect/<assetName>" for two seconds.
    Ref<Object> EffAction(std::string_view assetName, Vec2 position);

    /// The burst of a plain piece of colour `type`.
    void BoxAction(int r, int c, int type);
    void BuildAction(int r, int c) { EffAction("ComposeEff_6", GetPoint(r, c)); }
    void HammerAction(int r, int c) { EffAction("HammerEff", GetPoint(r, c)); }
    void CandyVanAction(int r, int c) { EffAction("CandyVan", GetPoint(r, c)); }
    void CageAction(int r, int c) { EffAction("Chain", GetPoint(r, c)); }

    /// A tip floats up, if today's daily task is of this `type`.
    void TaskAction(int r, int c, int num, int type);
    /// The duel hits earned float up.
    void LightAction(int r, int c, int num);

private:
    void ShowPooled(const char* poolKey, Vec2 position);
};

}  // namespace vireo
