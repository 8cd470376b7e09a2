/*
 * Moves a level between the editor and its JSON text. Saving gathers fields, grids and corner
 * codes into a MapData and writes that; opening reads one, checks it as a whole, and then shows
 * the settings first and the board second. Saving, opening and stepping to a neighbour pass
 * through a message box, which receives the real work as its action. Test play skips the box and
 * loads the game scene. Errors thrown on the way end in Attempt, which shows them.
 */
#include "M3Editer/EditerScene.h"
#include "board/MapManager.h"
#include "board/level/GroundCodes.h"
#include "board/level/LevelCheck.h"
#include "core/Core.h"
#include "engine/base/Strings.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "obstacles/MapGround.h"

// Saving, opening and test play.

namespace vireo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBadLevel = "Bad level number";

/// The level's resource. The text becomes part of a path, so it may not lead to another folder.
std::string ResourceOf(const std::string& levelText) {
    if (levelText.find_first_of("/\\") != levelText.npos || levelText.find("..") != levelText.npos) {
        throw Error("a level's name may hold no slash and no \"..\"");
    }
    // "12" becomes "maps/map12", which OnSaveData writes as Resources/maps/map12.txt. Names that
    // are no number, such as "3-2", work as well.
    return "maps/map" + levelText;
}

// Throws instead of falling back on 0, so BuildLevel fails before OnSaveData has written anything.
int NumberIn(const Ref<InputField>& field, std::string_view meaning) {
    if (const auto number = TryParseInt(field->text)) return *number;
    throw Error("{} must be a whole number, not \"{}\"", meaning, field->text);
}

/// N of "N" or "N-P".
int LevelToPlay(const std::string& text) {
    // "12-3" plays level 12, while "12-x" is refused. A first part that is no number counts as 0
    // and so fails the lower bound.
    const List<std::string> parts = Split(text, '-');
    const int level = TryParseInt(parts[0]).value_or(0);
    if (level < 1 || (parts.Count() > 1 && !TryParseInt(parts[1]))) throw Error("\"{}\" is no level to play", text);
    return level;
}

void RequireWithin(int value, int low, int high, std::string_view meaning) {
    if (value < low || value > high) throw Error("{} is {}, not {} to {}", meaning, value, low, high);
}

}  // namespace

bool EditerScene::HasLevelText() {
    if (inputLevel->text.empty()) ShowMessage("请输入关卡");
    return !inputLevel->text.empty();
}

void EditerScene::OnSaveEvent() {
    if (HasLevelText()) ShowMessage("保存关卡 " + inputLevel->text, Bind(&EditerScene::OnSaveData));
}

void EditerScene::OnOpenEvent() {
    if (HasLevelText()) ShowMessage("读取关卡 " + inputLevel->text, Bind(&EditerScene::OnOpenData));
}

void EditerScene::OpenNeighbour(int step) {
    if (!HasLevelText()) return;
    Attempt(kBadLevel, [&] {
        // The sum is made in 64 bits, so a step up from the largest int does not overflow. The
        // field changes before the question is asked and keeps the new number even if the user
        // declines.
        inputLevel->SetText(std::to_string(int64_t{NumberIn(inputLevel, "the level")} + step));
        OnOpenEvent();
    });
}

void EditerScene::OnDropDifficulty() {
    difficulty = dropDiff->value;
    Log::Info("{}", difficulty);
}

void EditerScene::OnSaveData() {
    if (!isJihuoMap) return ShowMessage("未激活地图！");
    // Row 0 of a goal dropdown stands for no goal; a save needs at least one row above it.
    const auto isSet = [](const Ref<Dropdown>& drop) { return drop->value > 0; };
    if (std::ranges::none_of(targetDrops, isSet)) return ShowMessage("未设置target目标！");

    Attempt("Not saved", [this] {
        const std::string name = ResourceOf(inputLevel->text);
        // Built in full before the write, so a field without a number leaves the existing file
        // untouched.
        const MapData map = BuildLevel();
        DataFolder::Write(fmt::format("Resources/{}.txt", name), std::string(kByteOrderMark) + ToJson(map));
        MapManager::DropCache();
        // Looked at after the write: a draft that cannot be played is still saved, and the fault
        // goes to the log, not to a message box.
        if (const auto fault = FindLevelFault(map)) Log::Warning("{} is saved, but cannot be played: {}", name, *fault);
    });
}

MapData EditerScene::BuildLevel() const {
    MapData map{.width = width, .height = height, .move = NumberIn(moveInput, "the moves"), .difficulty = difficulty};
    for (int i = 0; i < targetDrops.Count(); ++i) {
        const int goal = targetDrops[i]->value;
        // Rows without a goal are left out and their count is not read. Goals chosen in rows 2 and
        // 4 are saved as two entries and come back in rows 1 and 2.
        if (goal > 0) map.targets.push_back({goal, NumberIn(targetInputs[i], "a goal's count")});
    }
    for (int i = 0; i < creatorInputs.Count(); ++i) {
        // An empty weight leaves the drop out. Codes count from 1, so 20 in the third field is
        // saved as {3, 20}; ShowSettings undoes this with code - 1.
        if (!creatorInputs[i]->text.empty()) map.creators.push_back({i + 1, NumberIn(creatorInputs[i], "a weight")});
    }
    for (const CellPos cell : CellsInFileOrder()) map.boradData.push_back(CellValue(cell));
    map.groundData = GroundDataList;
    for (const Layer& layer : Layer::All()) map.*layer.list = EntriesOf(layer);
    return map;
}

void EditerScene::OnOpenData() {
    // A name that is no number, or is 0, can still be opened but leaves the current level as it
    // was.
    if (const int level = TryParseInt(inputLevel->text).value_or(0)) {
        Global().curLevel = level;
        Log::Info("level: {}", level);
    }
    Attempt("Not opened", [this] {
        const std::string name = ResourceOf(inputLevel->text);
        if (!Resources::Exists(name)) return ShowMessage("关卡不存在！");
        const MapData map = FromJson<MapData>(Resources::ReadText(name), name);
        // Comes before any change to the board or the fields, so a file that fails here leaves the
        // present level on screen.
        CheckOpenable(map);
        // Must come before ShowBoard: MarkSprite chooses the spawner picture by the brush in hand,
        // and marks are cloned from the preview, whose badge and note this clears.
        SeletBorad(Code(CellCode::Playable));
        ShowSettings(map);
        ShowBoard(map);
    });
}

/// Asks less than the game's loader does: a draft that cannot be played yet must still open.
void EditerScene::CheckOpenable(const MapData& map) const {
    RequireWithin(map.width, 1, kMaxBoardWidth, "the width");
    RequireWithin(map.height, 1, kMaxBoardHeight, "the height");
    RequireWithin(map.difficulty, 0, dropDiff->options.Count() - 1, "the difficulty");
    // Corners outnumber cells by one in both directions: a 9 by 9 board has 81 cells and 100
    // corners. The sizes are checked above, which keeps these products small.
    if (map.boradData.Count() != map.width * map.height ||
        map.groundData.Count() != (map.width + 1) * (map.height + 1)) {
        throw Error("the cells or corners do not match the board's size");
    }
    for (const int code : map.boradData) {
        // A negative code is used as boardSps[-code]. With five pictures -4 passes and -5 is
        // refused; codes from 0 up draw no mark and need no picture.
        if (code <= -boardSps.Count()) throw Error("unknown cell code {}", code);
    }
    for (const int code : map.groundData) {
        // Only the last digit is bounded, so 23 is judged by its 3. Negative codes need their own
        // test, because -3 % 10 is -3 and would pass the other.
        if (code < 0 || code % 10 > kEmptyGroundCode) throw Error("unknown corner code {}", code);
    }
    for (const Creator& creator : map.creators) RequireWithin(creator.k, 1, creatorInputs.Count(), "a drop's code");
    for (const Target& goal : map.targets) RequireWithin(goal.type, 0, m_catalogue.GoalNames().Count() - 1, "a goal");
    for (const Layer& layer : Layer::All()) {
        for (const ObjElement& entry : map.*layer.list) {
            if (!map.Contains(entry.Pos())) throw Error("cell {},{} is off the board", entry.x, entry.y);
            // Called for what it throws, for instance when the catalogue does not cover the entry;
            // the picture itself is not used.
            MarkSprite(layer.type, entry);
        }
    }
}

void EditerScene::ShowSettings(const MapData& map) {
    // The lists run from the largest size down: with a limit of 9, a height of 7 is row 2.
    // JihuoGround reckons the same way back.
    dropMapCol->SetValue(kMaxBoardHeight - map.height);
    dropMapRow->SetValue(kMaxBoardWidth - map.width);
    dropDiff->SetValue(map.difficulty);
    moveInput->SetText(std::to_string(map.move));
    // The file names just the drops that have a weight, so those of the level shown before must be
    // cleared first.
    for (const Ref<InputField>& weight : creatorInputs) weight->SetText("");
    for (const auto [code, weight] : map.creators) creatorInputs[code - 1]->SetText(std::to_string(weight));
    for (int i = 0; i < targetDrops.Count(); ++i) {
        // Rows beyond the file's goals get an empty goal, so nothing of the previous level stays
        // in them.
        const Target goal = i < map.targets.Count() ? map.targets[i] : Target{};
        targetDrops[i]->SetValue(goal.type);
        targetInputs[i]->SetText(std::to_string(goal.num));
    }
}

void EditerScene::ShowBoard(const MapData& map) {
    // Goes first: it sizes the grids, removes the old marks and restarts the teleport numbers.
    ResetBoard(map.width, map.height);
    for (const CellPos cell : CellsInFileOrder()) AddBoardCeil(cell.x, cell.y, Code(map.CodeAt(cell)));
    // The corner codes are taken as the file has them, not worked out from the cells; the next
    // click with the board brush rebuilds them.
    GroundDataList = map.groundData;
    mapGround->setData(width, height, GroundDataList);
    for (const Layer& layer : Layer::All()) {
        // A copy, because teleports get sorted. Placed by rising level they keep their sequence,
        // and gaps close: down teleports 1 and 3 become 1 and 2.
        List<ObjElement> entries = map.*layer.list;
        // Teleports are numbered anew as they are placed.
        if (layer.type == ObjectType::TP) std::ranges::stable_sort(entries, {}, &ObjElement::level);
        for (const ObjElement& entry : entries) PlaceObject(layer, entry);
    }
}

void EditerScene::OnTestLevel() {
    if (!HasLevelText()) return;
    Attempt(kBadLevel, [this] {
        // Throws before anything is set, so a bad name changes no level and stays in the editor.
        Global().curLevel = LevelToPlay(inputLevel->text);
        SaveManager::GetWalletData().curLevel = Global().curLevel;
        SaveManager::GetSingleData().winCount = dropStreak->value;
        Scene::Load("GameScene");
    });
}

}  // namespace vireo
