/*
 * Fades a curtain in and then loads a scene, or fades it out over the scene that has started.
 * Before a level, EnterGame also holds back popups, opens owed card packs, resets the book score
 * and loads two asset bundles. Both entries end in Leave.
 */
#include "map/level/LoadingLayer.h"

#include "core/Core.h"
#include "core/assets/ABManager.h"
#include "core/popup/UIPopManager.h"
#include "map/gates/FlyIns.h"
#include "map/scene/CoverScreen.h"
#include "map/scene/OwedPacks.h"
#include "team/TeamManager.h"

namespace vireo {

DEFINE_COMPONENT(LoadingLayer)

Ref<LoadingLayer> LoadingLayer::Create(const Ref<Object>& parent) {
    return Instantiate<LoadingLayer>("UI/layer/LoadingLayer", parent);
}

void LoadingLayer::Awake() {
    CoverScreen(Find("picture"));
    Find("quan")->SetScale(Screen::NarrowFactor());
    Find("loading")->SetScale(Screen::NarrowFactor());
}

void LoadingLayer::EnterGame() {
    // A popup that opened behind the curtain would go unseen, and its offer with it.
    UIPopManager::HoldUntilNextLevel();
    OpenOwedCardPacksUnseen();
    Global().bookScore = 0;
    ForgetUnflown();
    ABManager::Instance().LoadFromFile("effect");
    ABManager::Instance().LoadFromFile("element_prefabs");
    Leave("GameScene", 0.3f, 0.5f);
}

void LoadingLayer::EnterMain() {
    if (Global().curLevel >= TeamManager::kFirstLoginLevel) TeamManager::ContinueNet();
    Leave("MainScene", 0.2f, 0.3f);
}

// The delay counts from the start of the fade and must outlast it, or the change would show: 0.5 s
// against 0.3 s for a level, 0.3 s against 0.2 s for the map.
void LoadingLayer::Leave(std::string scene, float fadeSeconds, float loadDelay) {
    Utils::DoFade(GetComponent<CanvasGroup>(), 0, 1, fadeSeconds, 0);
    After(loadDelay, [scene] { Scene::Load(scene); });
}

void LoadingLayer::Hide(Action action) {
    Utils::DoFade(GetComponent<CanvasGroup>(), 1, 0, 0.3f, 0.1f, [this, action] {
        // The curtain is told to go before the action runs, so the action must not rely on it.
        Destroy();
        if (action) action();
    });
}

}  // namespace vireo
