/*
 * Sets up a level's board, creates its pieces and decides when to ask whether a move has settled.
 * Start chooses the level, builds the map, publishes the board through Current, binds the rules to
 * it and fills the effect pools; a map that fails leads to AbandonLevel instead. Later, busy
 * counters that reach zero call RequestSettleCheck, which hands over to AlgorithmValidate at the
 * frame's end.
 */
#include "board/GameControl.h"

#include "board/MapManager.h"
#include "board/ObjectPoolManager.h"
#include "board/boosters/GameToolCtrl.h"
#include "core/Core.h"
#include "core/lives/LifeManager.h"
#include "engine/ui/Layout.h"
#include "obstacles/AlgorithmAction.h"
#include "obstacles/AlgorithmDoObj.h"
#include "obstacles/MapGround.h"
#include "rules/AlgorithmAi.h"
#include "rules/AlgorithmBring.h"
#include "rules/AlgorithmCollect.h"
#include "rules/AlgorithmDown.h"
#include "rules/AlgorithmGuide.h"
#include "rules/AlgorithmMatch.h"
#include "rules/AlgorithmSwap.h"
#include "rules/AlgorithmValidate.h"
#include "rules/specials/AlgorithmSpecial.h"

namespace vireo {
namespace {

/// From here down the move counter warns.
constexpr int kFewMoves = 5;
constexpr Color kMovesColour = Color::Hex(0x7a3d12), kFewMovesColour = Color::Hex(0xf0303f);

}  // namespace

DEFINE_COMPONENT(GameControl)

Ref<GameControl> GameControl::Current() {
    return AppLocal<Ref<GameControl>>();
}

void GameControl::Start() {
    Screen::SetTargetFrameRate(60);
    Global().UIRoot = Scene::Find("Canvas/UIRoot");
    Global().UIRoot2 = Scene::Find("Canvas/UIRoot2");
    Global().UIRoot3 = Scene::Find("Canvas/UIRoot3");
    Global().isGaming = true;
    ++Global().playCount;

    ChooseLevel();
    const std::shared_ptr<const MapData> map = MapManager::GetMapData(curLevel);
    // An empty map and an error while building it end alike. Leaving here means that Current is
    // not set to this board, no rule is bound to it and no timer runs.
    if (map->boradData.empty() || !Guarded([&] { InitMap(*map); })) return AbandonLevel();

    AppLocal<Ref<GameControl>>() = this;
    BindRules();
    Every(1, 1, &GameControl::OnTimer);
    InitPool();
}

void GameControl::ChooseLevel() {
    Global().curLevel = SaveManager::GetWalletData().curLevel;
    // Past the last level a replay level is played, while Global().curLevel keeps the player's own
    // number; the two differ only then.
    curLevel = Global().curLevel > GameConfig::MaxLevel ? MapManager::GetReplayLevel() : Global().curLevel;
}

void GameControl::AbandonLevel() {
    MapManager::EndAttempt();
    LifeManager::AddLife(1);
    Trigger(Event::HideGameSceneArea);
    m_topBg->SetActive(false);
    // The notice below comes at 0.4 s and the scene changes at 2.5 s, which leaves about two
    // seconds to read it.
    After(2.5f, [] { Scene::Load("MainScene"); });
    After(0.4f, [] { Utils::ShowGuideTip2("This level could not be loaded. You keep your life."); });
}

void GameControl::BindRules() {
    AlgorithmMatch::Instance().Init(*this);
    AlgorithmDown::Instance().Init(*this);
    AlgorithmAction::Instance().Init(*this);
    AlgorithmSwap::Instance().Init(*this);
    AlgorithmDoObj::Instance().Init(*this);
    AlgorithmSpecial::Instance().Init(*this);
    AlgorithmCollect::Instance().Init(*this);
    AlgorithmValidate::Instance().Init(*this);
    AlgorithmBring::Instance().Init(*this);
    AlgorithmGuide::Instance().Init(*this);
    AlgorithmAi::Instance().Init(*this);
}

void GameControl::InitPool() {
    const auto addPool = [](const std::string& key, int ready, int most) {
        ObjectPoolManager::Instance()->InitPool(key, "effect/" + key, ready, most);
    };
    addPool("BaseElementEff", 10, 20);
    // Colours count from 1, so the first key is "element1", loaded from "effect/element1", with 5
    // ready and at most 10.
    for (int colour = 1; colour <= kColourCount; ++colour) addPool(fmt::format("element{}", colour), 5, 10);
}

void GameControl::OnTimer() {
    // Seconds in which the player cannot touch the board do not count for the AI's tick.
    if (m_touchEnble) AlgorithmAi::Instance().CountTick();
}

Ref<Element> GameControl::CreateElement(int r, int c, int type) {
    const auto piece = Instantiate<Element>(m_element, m_elementRoot);
    piece->Init(r, c, type);
    PlacePiece(piece, r, c);
    return piece;
}

Ref<Element> GameControl::CreateSpecial(int r, int c, SpecialType type) {
    const auto piece = Instantiate<Element>(m_element, m_elementRoot);
    piece->InitSpecial(r, c, type);
    PlacePiece(piece, r, c);
    return piece;
}

// Brings the piece's field, its picture and the grid into agreement. What the grid held at (r, c)
// is overwritten, not destroyed.
void GameControl::PlacePiece(const Ref<Element>& piece, int r, int c) {
    piece->SetCell(r, c);
    piece->SetLocalPosition(GetPoint(r, c));
    Element_Arr[r][c] = piece;
}

Ref<Object> GameControl::SpawnClip(int c) {
    // A reference into the store, so that the assignment below keeps the new clip for the next
    // call with this row.
    Ref<Object>& clip = m_spawnClips[c];
    if (clip) return clip;
    clip = CreateObject("SpawnClip", m_floorRoot);
    clip->Place().pivot = {0.5f, 1};
    // One column wider than the board on each side, and reaching from the top of row c to one cell
    // below the board. With 9 columns and c = 8 that is 11 by 10 cells, or 880 by 800 units.
    clip->SetSize(Vec2(Row_InMap + 2, c + 2) * kCellSize);
    // The pivot is the middle of the top edge, so this puts that edge on the upper border of row
    // c.
    clip->SetLocalPosition({0, GetPoint(0, c).y + kCellSize / 2});
    return clip;
}

bool GameControl::HasGoal(Goal goal) const {
    return std::ranges::any_of(m_collectTargets, [goal](const Target& target) { return target.type == Code(goal); });
}

bool GameControl::IsCoinLevel() const {
    // Only the first goal decides, so the list must not be empty.
    return m_collectTargets[0].type == Code(Goal::Coin);
}

void GameControl::SetMove() {
    m_moveText->SetText(std::max(m_moveNum, 0));
    // At 5 moves or fewer the number turns to the warning colour, but not once the level is won.
    m_moveText->color = m_moveNum <= kFewMoves && !m_isWin ? kFewMovesColour : kMovesColour;
    // A tween left from the previous change would pull against the new one when moves change
    // quickly.
    m_moveText->KillTweens();
    m_moveText->SetScale(1.2f);
    Tween(m_moveText).Scale(1, 0.15f);
}

void GameControl::ShowMasks(bool flag) {
    for (const Ref<Object>& mask : m_maskList) mask->SetActive(flag);
}

bool GameControl::IsBusy() const {
    return m_playing || m_coloring || m_emptyNum || m_dynamiteBombing || m_combineNum || m_flyNum || m_scheduled ||
           m_shuffling;
}

void GameControl::RequestSettleCheck() {
    // Several counters may reach zero in one frame; the flag folds their requests into a single
    // check. While the scene unloads, nothing is requested.
    if (Scene::IsUnloading() || std::exchange(m_settleRequested, true)) return;
    CallAtFrameEnd(this, [this] {
        // Cleared before the check, so that a request made during it is not lost but schedules
        // another.
        m_settleRequested = false;
        AlgorithmValidate::Instance().CheckFallEnd();
    });
}

}  // namespace vireo
