/*
 * Places short effects on the board and sees to their removal in one of three ways. EffAction
 * destroys its effect after two seconds, ShowPooled returns it to its pool after one, and FloatUp
 * lets a tip rise, fade and destroy itself. The cell methods turn row and column into a point with
 * GetPoint first.
 */
#include "obstacles/AlgorithmAction.h"

#include "board/ObjectPoolManager.h"
#include "core/save/SaveManager.h"

namespace vireo {
namespace {

// Indexed by `type` - 1, so colour 3 is "Blue".
constexpr Array<const char*, kColourCount> kBoxColours{"Red", "Yellow", "Blue", "Green", "Purple"};
/// Above the debris of the blast that earned it.
constexpr int kTipOrder = 20;

void AutoReturn(const Ref<Object>& obj, const char* poolKey, float lifetime) {
    // The callback keeps the bare pointer, so `poolKey` has to outlive the delay, as the string
    // literals passed in this class do.
    CallAfter(obj, lifetime, [poolKey, obj] { ObjectPoolManager::Instance()->Return(poolKey, obj); });
}

void FloatUp(const Ref<Object>& tip) {
    tip->SetSortingOrder(kTipOrder);
    Tween(tip).MoveBy({0, 60}, 1).Fade(0, 0.6f).Delay(0.3f).ThenDestroy();
}

}  // namespace

Ref<Object> AlgorithmAction::EffAction(std::string_view assetName, Vec2 position) {
    const Ref<Object> effect = ShowAt(std::string("effect/").append(assetName), position);
    effect->DestroyAfter(2);
    return effect;
}

void AlgorithmAction::BoxAction(int r, int c, int type) {
    constexpr Array<const char*, kColourCount> kBursts{"element1", "element2", "element3", "element4", "element5"};
    // Types outside the plain colours show nothing, not even the shared "BaseElementEff".
    if (type < 1 || type > kColourCount) return;
    ShowPooled("BaseElementEff", GetPoint(r, c));
    ShowPooled(kBursts[type - 1], GetPoint(r, c));
}

void AlgorithmAction::ShowPooled(const char* poolKey, Vec2 position) {
    const Ref<Object> effect = ObjectPoolManager::Instance()->Get(poolKey, m_actionRoot);
    effect->SetLocalPosition(position);
    AutoReturn(effect, poolKey, 1);
}

void AlgorithmAction::ObstacleAction1(int r, int c, int type) {
    // Takes 0 to 5: type 0 gives "BoxItem_1" and type 3 "BoxItem_Blue". ObstacleAction2 maps its
    // types the same way, but has no suffix for 0.
    EffAction(fmt::format("BoxItem_{}", type == 0 ? "1" : kBoxColours[type - 1]), GetPoint(r, c));
}

void AlgorithmAction::ObstacleAction2(int r, int c, int type) {
    EffAction(type == 0 ? "BoxItem_done" : fmt::format("BoxItem_done_{}", kBoxColours[type - 1]), GetPoint(r, c));
}

void AlgorithmAction::TaskAction(int r, int c, int /*num*/, int type) {
    if (type != SaveManager::GetGameProgress().task_type) return;
    // A cell beyond the left or right edge shows its tip in the nearest column of the board, so r
    // = -1 is shown at 0; c is taken as it is.
    FloatUp(ShowAt(fmt::format("UI/task/tip{}", type), GetPoint(std::clamp(r, 0, kMaxBoardWidth - 1), c)));
}

void AlgorithmAction::LightAction(int r, int c, int num) {
    const Ref<Object> counter = ShowAt("UI/BoxingDuel/lighting", GetPoint(r, c) + Vec2(0, 10));
    counter->SetScale(1);
    counter->GetComponentInChildren<Text>()->SetText(num);
    FloatUp(counter);
}

}  // namespace vireo
