/*
 * Gives the hits on pieces, obstacles and floors their effects. Most methods are one-line wrappers
 * that turn a cell into a point with GetPoint and pass it, with an asset name, to EffAction, which
 * also arranges the removal. Plain pieces go through ShowPooled instead, and the two floating tips
 * have bodies of their own. The class declares no fields, so it does not know what a cell showed
 * before: the caller picks the stage of an obstacle by the method it calls.
 */
#pragma once

#include "rules/AlgorithmBase.h"

namespace vireo {

/// The short effects on the board's cells. None changes the board or plays a sound.
class AlgorithmAction : public AlgorithmBase<AlgorithmAction> {
public:
    /// Shows "effect/<assetName>" for two seconds.
    Ref<Object> EffAction(std::string_view assetName, Vec2 position);

    // Pieces and boosters.
    /// The burst of a plain piece of colour `type`.
    void BoxAction(int r, int c, int type);
    // The reference that EffAction returns can be dropped here and in the wrappers below, since
    // the removal is already arranged by then.
    void BuildAction(int r, int c) { EffAction("ComposeEff_6", GetPoint(r, c)); }
    void HammerAction(int r, int c) { EffAction("HammerEff", GetPoint(r, c)); }
    void FlyHit(int r, int c) { EffAction("Panel2Element", GetPoint(r, c)); }
    /// A tip floats up, if today's daily task is of this `type`.
    void TaskAction(int r, int c, int num, int type);
    /// The duel hits earned float up.
    void LightAction(int r, int c, int num);

    // Goal pieces.
    void PawAction(int r, int c) { EffAction("CatPaw", GetPoint(r, c)); }
    void VaseAction(int r, int c) { EffAction("Amphora", GetPoint(r, c)); }
    void CarrotAction(int r, int c) { EffAction("CarrotPiece", GetPoint(r, c)); }
    // The asset is called "bear", not after the method. Effects are found by the string alone, so
    // a renamed asset has to be changed here as well, and the compiler will not notice a mismatch.
    void PigAction(int r, int c) { EffAction("bear", GetPoint(r, c)); }
    void PigAction1(int r, int c) { EffAction("bear1", GetPoint(r, c)); }
    void RingBoxAction(int r, int c) { EffAction("RingBox", GetPoint(r, c)); }
    void RingBoxOpenAction(int r, int c) { EffAction("RingBoxOpen", GetPoint(r, c)); }
    void FlowerPotAction(int r, int c) { EffAction("FlowerPot_3", GetPoint(r, c)); }
    void FlowerPotAction2(int r, int c) { EffAction("FlowerPot2", GetPoint(r, c)); }
    void RoctAction(int r, int c) { EffAction("Jadite", GetPoint(r, c)); }
    void OvenAction(int r, int c) { EffAction("oven", GetPoint(r, c)); }
    void BagAction1(int r, int c) { EffAction("Pouch01", GetPoint(r, c)); }
    void BagAction2(int r, int c) { EffAction("Pouch02", GetPoint(r, c)); }
    void LanternAction(int r, int c) { EffAction("lantern", GetPoint(r, c)); }
    void PizzaAction1(int r, int c) { EffAction("Pizza01", GetPoint(r, c)); }
    void PizzaAction2(int r, int c) { EffAction("Pizza02", GetPoint(r, c)); }
    void RocketAction(int r, int c) { EffAction("RocketEffect", GetPoint(r, c)); }
    // The same asset as ChickEggAction, but at half size and 20 units below the cell's point. The
    // scale is set on the returned effect, after it has been placed.
    void ChickEggAction2(int r, int c) { EffAction("EggClip", GetPoint(r, c) - Vec2(0, 20))->SetScale(0.5f); }
    // The index becomes part of the asset's name, so 2 shows "effect/duckhat2"; each index that a
    // caller passes needs an asset of that name.
    void DuckHatAction(int r, int c, int index) { EffAction(fmt::format("duckhat{}", index), GetPoint(r, c)); }

    // One-cell obstacles.
    /// A crate (`type` 0) or a box of that colour cracks, and breaks.
    void ObstacleAction1(int r, int c, int type);
    // The breaking half of the pair: type 0 shows "BoxItem_done" and type 2 "BoxItem_done_Yellow".
    // As in ObstacleAction1, `type` has to lie between 0 and 5, because it indexes the colour
    // names unchecked.
    void ObstacleAction2(int r, int c, int type);
    void StoneAction(int r, int c) { EffAction("Stone", GetPoint(r, c)); }
    void IceAction(int r, int c) { EffAction("UnderBombPiece", GetPoint(r, c)); }
    void IceAction2(int r, int c) { EffAction("underBombSpark", GetPoint(r, c)); }
    void KeyFrameAction(int r, int c) { EffAction("KeyFrame", GetPoint(r, c)); }
    void MacalonAction(int r, int c) { EffAction("macalon", GetPoint(r, c)); }
    void KeyFrameAction2(int r, int c) { EffAction("KeyFrame2", GetPoint(r, c)); }
    void BubbleAction(int r, int c) { EffAction("bubble", GetPoint(r, c)); }
    void XianrenzhangAction(int r, int c) { EffAction("xianrenzhang", GetPoint(r, c)); }
    // One asset for each of the three methods, with no order enforced between them; a caller that
    // skips a number simply shows the other effect.
    void GuojiangboxAction1(int r, int c) { EffAction("guojiangbox1", GetPoint(r, c)); }
    void GuojiangboxAction2(int r, int c) { EffAction("guojiangbox2", GetPoint(r, c)); }
    void GuojiangboxAction3(int r, int c) { EffAction("guojiangbox3", GetPoint(r, c)); }
    void CandyVanAction(int r, int c) { EffAction("CandyVan", GetPoint(r, c)); }
    void RulerAction1(int r, int c) { EffAction("ruler 1", GetPoint(r, c)); }
    // Shares its asset with RulerAction1 and differs only by switching on the first child. That
    // child therefore has to stay first in the asset, or another part of it lights up.
    void RulerAction2(int r, int c) { EffAction("ruler 1", GetPoint(r, c))->Child(0)->SetActive(true); }
    // Shown 30 units to the right of the cell's point, while SteelRulerAction2 stays on the point
    // itself.
    void SteelRulerAction(int r, int c) { EffAction("MentalRuler_3", GetPoint(r, c) + Vec2(30, 0)); }
    void SteelRulerAction2(int r, int c) { EffAction("MentalRuler", GetPoint(r, c)); }

    // Multi-cell obstacles: at the cell given,
    void BookShelfAction1(int r, int c) { EffAction("BookShelf_1", GetPoint(r, c)); }
    // This asset does not follow the "BookShelf_" pattern of the other two shelf effects, so the
    // names cannot be built from a number.
    void BookShelfAction2(int r, int c) { EffAction("BoxItemShelf_2", GetPoint(r, c)); }
    void TrunkAction2(int r, int c) { EffAction("Safe_2", GetPoint(r, c)); }
    void TrunkAction3(int r, int c) { EffAction("Safe_3", GetPoint(r, c)); }
    // or at a point of the board, mostly the obstacle's middle.
    void BookShelfAction3(Vec2 position) { EffAction("BookShelf_3", position); }
    // The point goes to EffAction unchanged, so it has to be in the same coordinates as those
    // GetPoint returns, not in world units. MedcineAction is the exception: it creates its effect
    // at the origin and then sets the world position.
    void MedcineDoneAction(Vec2 position) { EffAction("MedcineBox", position); }
    void GrassAction0(Vec2 position) { EffAction("GrassEff0", position); }
    void GrassAction1(Vec2 position) { EffAction("GrassEff", position); }
    void GrassAction2(Vec2 position) { EffAction("GrassEff_3", position); }
    void GrassAction3(Vec2 position) { EffAction("GrassEff_Done", position); }
    void ChickHouseAction1(Vec2 position) { EffAction("HouseHenDoor", position); }
    void ChickHouseAction2(Vec2 position) { EffAction("HenHouseClip", position); }
    // Full size and exactly at the point, unlike ChickEggAction2, which is given a cell.
    void ChickEggAction(Vec2 position) { EffAction("EggClip", position); }
    void LampFrameAction(Vec2 position) { EffAction("LightBoxPiece", position); }
    void BasketBallAction1(Vec2 position) { EffAction("Basket01", position); }
    void BasketBallAction2(Vec2 position) { EffAction("Basket02", position); }
    void BallJumpAction(Vec2 position) { EffAction("basketball", position); }
    void PorconMatchineAction(Vec2 position) { EffAction("popcornMachine", position); }
    void CactusAction(Vec2 position) { EffAction("Cactus1", position); }
    void JellyDuckAction(Vec2 position) { EffAction("jelly", position); }
    void AlienAction(Vec2 position) { EffAction("AlienEffect", position); }
    void PetalPieceAction(Vec2 position) { EffAction("Petal1Piece", position); }
    void LeafPieceAction(Vec2 position) { EffAction("LeafPiece", position); }
    void ApplePieceAction(Vec2 position) { EffAction("ApplePiece", position); }
    /// A can of colour `type` leaves a refrigerator.
    void MedcineAction(Vec2 world, int type) { EffAction(fmt::format("bbt{}", type), {})->SetWorldPosition(world); }

    // Floors and layers.
    void GrassAction4(int r, int c) { EffAction("GrassEff_6", GetPoint(r, c)); }
    // Takes a cell, where GrassAction0 to GrassAction3 take a point, so the numbers do not run
    // through as stages of one obstacle.
    void GrassAction5(int r, int c) { EffAction("GrassEff_redFlower", GetPoint(r, c)); }
    void GrassPurpleAction(int r, int c) { EffAction("GrassEff_Purple", GetPoint(r, c)); }
    void LfloorAction2(int r, int c) { EffAction("Lfloor23", GetPoint(r, c)); }
    void NituAction(int r, int c) { EffAction("nitulizi", GetPoint(r, c)); }
    void JamBgAction(int r, int c) { EffAction("YellowFloor", GetPoint(r, c)); }
    void RoofAction(int r, int c) { EffAction("tile", GetPoint(r, c)); }
    void CageAction(int r, int c) { EffAction("Chain", GetPoint(r, c)); }

private:
    // `poolKey` names both the pool that the effect comes from and the one it returns to a second
    // later. The object lives on for reuse, which is why nothing is returned for a caller to hold
    // or alter.
    void ShowPooled(const char* poolKey, Vec2 position);
};

}  // namespace vireo
