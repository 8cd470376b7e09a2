#include "obstacles/AlgorithmAction.h"

#include "board/ObjectPoolManager.h"

namespace vireo {

Ref<Object> AlgorithmAction::EffAction(std::string_view assetName, Vec2 position) {
    const Ref<Object> effect = ShowAt(std::string("effect/").append(assetName), position);
    effect->DestroyAfter(2);
    return effect;
}

void AlgorithmAction::BoxAction(int r, int c, int type) {
    constexpr Array<const char*, kColourCount> kBursts{"element1", "element2", "element3", "element4", "element5"};
    if (type < 1 || type > kColourCount) return;
    ShowPooled("BaseElementEff", GetPoint(r, c));
    ShowPooled(kBursts[type - 1], GetPoint(r, c));
}

void AlgorithmAction::ShowPooled(const char* poolKey, Vec2 position) {
    const Ref<Object> effect = ObjectPoolManager::Instance()->Get(poolKey, m_actionRoot);
    effect->SetLocalPosition(position);
    CallAfter(effect, 1, [poolKey, effect] { ObjectPoolManager::Instance()->Return(poolKey, effect); });
}

void AlgorithmAction::TaskAction(int /*r*/, int /*c*/, int /*num*/, int /*type*/) {}

void AlgorithmAction::LightAction(int /*r*/, int /*c*/, int /*num*/) {}

}  // namespace vireo
