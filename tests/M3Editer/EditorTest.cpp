/*
 * Drives the level editor in its real scene and compares the level it builds, or the file it
 * saves, with what is expected. The fixture loads the scene afresh for each test. Some tests go
 * through scripted taps, others call the scene's methods directly; both end in BuildLevel, whose
 * JSON text makes two levels comparable with one equality. Made-up maps are put in place as
 * resources, so they pass through the same opening as shipped ones.
 */
#include <set>

#include "M3Editer/EditerScene.h"
#include "board/MapManager.h"
#include "board/level/GroundCodes.h"
#include "board/level/KindTable.h"
#include "core/base/GameConfig.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "support/BoardTest.h"

namespace vireo {
namespace {

using enum ObjectType;

class Editor : public BoardTest {
protected:
    void SetUp() override { Enter(); }

    void Enter() {
        Scene::Load("EditorScene");
        // Lets a few frames pass before a test looks for widgets or calls the scene.
        Step(3);
    }
    static EditerScene& Ed() { return *EditerScene::editer().Get(); }
    // Throws instead of returning null, so a renamed widget ends the test with its name in the
    // message.
    template <class T>
    static Ref<T> Widget(std::string_view name) {
        for (const Ref<T>& widget : Ed().GetComponentsInChildren<T>(true)) {
            if (widget->Name() == name) return widget;
        }
        throw Error("the editor has no {}", name);
    }
    static void Fill(std::string_view field, std::string_view text) { Widget<InputField>(field)->SetText(text); }
    static void Choose(std::string_view drop, int index) { Widget<Dropdown>(drop)->SetValue(index); }
    // Acts in whatever mode the editor is in: after OnDeleteClick the same call erases.
    static void Put(ObjectType layer, int x, int y) {
        Ed().SeletObjType(Code(layer));
        Ed().OnClick(x, y);
    }
    void Open(std::string_view level) {
        Fill("inputLevel", level);
        Ed().OnOpenData();
        Step();
    }
    // Opening puts "maps/map" before the text of the level field, so "draft" finds the resource
    // replaced here.
    void OpenDraft(const MapData& map) {
        Resources::Override("maps/mapdraft", ToJson(map));
        Open("draft");
    }
    static MapData Read(int level) { return FromJson<MapData>(Resources::ReadText(fmt::format("maps/map{}", level))); }
    static std::string Current() { return ToJson(Ed().BuildLevel()); }
    /// "kind/type/level" of each entry.
    static std::string Codes(const List<ObjElement>& entries) {
        std::string text;
        // The specified part follows the level without a separator: "3/1/13" below is kind 3, type
        // 1, level 1, with 3 specified.
        for (const ObjElement& e : entries) text += fmt::format("{}/{}/{}{} ", e.kind, e.type, e.level, e.specified);
        return text;
    }
};

TEST_F(Editor, ALevelIsDrawnByTapsSavedReopenedAndPlayed) {
    MapManager::GetMapData(1);
    Run(R"(
        tap dropMapRow
        tap "7"
        tap "New Board"
        tap "Gap"
        tap cell3_4
        tap "Empty"
        tap cell0_0
        tap "Exit"
        tap cell1_0
        tap "Objects"
        tap "TNT"
        tap cell2_2
        tap "Obstacle"
        tap dropKind
        tap "Ruler"
        tap specifiedInput
        type 3
        tap "Set"
        tap cell6_0
        tap "Big"
        tap cell0_3
        tap "Floor"
        tap cell4_4
        tap "Cover"
        tap cell5_5
        tap "Cage"
        tap cell6_6
        tap "Bubble"
        tap cell0_6
        tap "Lawn"
        tap cell1_6
        tap "Frost"
        tap cell2_6
        tap "Spawners"
        tap "Vase"
        tap cell3_8
        tap "Goals"
        tap targetDrop_3
        tap "Blue"
        tap targetInput_3
        key end
        key backspace
        type 40
        tap "Drops"
        tap weight2
        key end
        key backspace
        key backspace
        tap "Count"
        tap "Save"
        expect "保存关卡 1"
        tap "OK"
    )");
    // 62 is the board of 7 by 9 cells less the gap at 3,4. The cell that starts empty still
    // counts.
    EXPECT_EQ(Widget<Text>("showTargetText")->text,
              "[格子数量]62\n[Piece] 1\n[Ruler] 1\n[Book cabinet] 1\n[Grass] 1\n[Jam] 1\n");
    // The saved file begins with the three bytes of the UTF-8 byte order mark, ahead of the JSON.
    EXPECT_TRUE(Files::Read(DataFolder::Path("Resources/maps/map1.txt")).starts_with("\xEF\xBB\xBF{\"mode\":0"));
    const MapData saved = Read(1);
    std::string layers;
    // The codes follow the order of Layer::All, not the order of the taps.
    for (const Layer& layer : Layer::All()) layers += Codes(saved.*layer.list);
    EXPECT_EQ(layers, "0/6/2 0/1/1 3/1/13 0/1/1 0/1/1 0/1/1 0/0/0 0/1/1 0/1/1 0/2/0 3/0/0 ");
    EXPECT_EQ(ToJson(saved.targets), R"([{"type":3,"num":40}])");
    // The script emptied the field weight2, so colour 2 is missing from the list instead of
    // standing there with a weight of 0.
    EXPECT_EQ(ToJson(saved.creators), R"([{"k":1,"v":20},{"k":3,"v":20},{"k":4,"v":20},{"k":5,"v":20}])");
    EXPECT_EQ(saved.CodeAt({0, 0}), CellCode::StartsEmpty);
    EXPECT_EQ(saved.groundData, BuildGroundCodes(saved));

    // A new board replaces the drawing first, so a matching level has to come from the saved file.
    Run("tap \"New Board\"\ntap deleteBtn\ntap \"Open\"\ntap \"OK\"");
    EXPECT_EQ(Current(), ToJson(saved));

    Choose("dropStreak", 2);
    Run("tap \"Test\"\nuntil scene GameScene\nwait 1\nexpect singleData.winCount 2");
    // Shows that the game plays the level just drawn: seven rows, with the gap where it was
    // tapped.
    EXPECT_EQ(Game().Row_InMap, 7);
    EXPECT_EQ(Game().CodeAt(3, 4), CellCode::Gap);
}

TEST_F(Editor, ShippedLevelsOfEveryKindSaveBackUnchanged) {
    // Holds one string for each combination of layer, kind, type and level met so far, and one for
    // each goal type. A goal is a bare number, so it cannot clash with the four-part strings.
    std::set<std::string> seen;
    for (int level = 1; level <= GameConfig::MaxLevel; ++level) {
        const MapData map = Read(level);
        const size_t known = seen.size();
        for (const Layer& layer : Layer::All()) {
            for (const ObjElement& e : map.*layer.list) {
                seen.insert(fmt::format("{} {} {} {}", Code(layer.type), e.kind, e.type, e.level));
            }
        }
        for (const Target& goal : map.targets) seen.insert(std::to_string(goal.type));
        // Opens a level only if it brings something new. This keeps the test short and still takes
        // each combination through the editor once.
        if (seen.size() == known) continue;
        Open(std::to_string(level));
        ASSERT_EQ(Current(), ToJson(map)) << "level " << level;
    }
    // Guards against a pass that proves nothing, such as levels read with empty layers.
    EXPECT_GT(seen.size(), 150u);
}

TEST_F(Editor, TheCatalogueHasAPictureForEveryChoice) {
    const Catalogue catalogue = Catalogue::Load();
    // Walks the layers by number, so it covers those whose codes lie from BOX to ICE.
    for (int layer = Code(BOX); layer <= Code(ICE); ++layer) {
        for (const auto& kind : catalogue.Kinds(static_cast<ObjectType>(layer))) {
            for (const auto& type : kind.types) {
                // The kind's name is added because the exception alone may not tell which choice
                // lacks its picture.
                for (int i = 0; i < type.levels.Count(); ++i) EXPECT_NO_THROW(type.SpriteAt(i)) << kind.name;
            }
        }
    }
}

TEST_F(Editor, PaintingCutsAndRestoresTheOutline) {
    Choose("dropMapRow", 7);
    Choose("dropMapCol", 9);
    Ed().JihuoGround();
    // -1 selects the brush that cuts cells out of the board, and 0 below the one that puts them
    // back.
    Ed().SeletBorad(-1);
    Ed().OnClick(0, 1);
    EXPECT_EQ(Ed().BuildLevel().groundData, (List<int>{8, 12, 2, 12, 5, 57, 32, 37, 40}));
    Ed().SeletBorad(0);
    Ed().OnClick(0, 1);
    // The last four codes are the same in both lists, as the change at 0,1 does not reach that
    // part of the outline.
    EXPECT_EQ(Ed().BuildLevel().groundData, (List<int>{10, 7, 2, 67, 11, 57, 32, 37, 40}));
}

TEST_F(Editor, LayersReplaceAndEraseEachOther) {
    // In each case first is put down, then second is put on the same cell or, when erasing, used
    // as the layer to erase with. So erasing with OBSTACLE removes a BIGOBSTACLE but leaves a BOX
    // alone.
    const struct {
        ObjectType first, second;
        bool erasing, firstStays;
    } cases[] = {{BOX, OBSTACLE, false, false},        {OBSTACLE, BIGOBSTACLE, false, false},
                 {BIGOBSTACLE, BOX, false, false},     {CAGE, PaoPao, false, false},
                 {PaoPao, CAGE, false, false},         {BOX, CAGE, false, true},
                 {FLOOR, RUBBER, false, true},         {BIGOBSTACLE, OBSTACLE, true, false},
                 {OBSTACLE, BIGOBSTACLE, true, false}, {BOX, OBSTACLE, true, true},
                 {CAGE, PaoPao, true, true},           {GRASS, GRASS, true, false}};
    for (const auto& [first, second, erasing, firstStays] : cases) {
        Ed().JihuoGround();
        Put(first, 2, 2);
        if (erasing) Ed().OnDeleteClick();
        Put(second, 2, 2);
        // OnDeleteClick switches the mode over, so this second call returns to painting for the
        // next case.
        if (erasing) Ed().OnDeleteClick();
        const MapData map = Ed().BuildLevel();
        // The bool compares as 0 or 1, so a layer that stays must hold exactly one entry and a
        // replaced one none.
        EXPECT_EQ((map.*Layer::Of(first).list).Count(), firstStays) << Code(first) << " " << Code(second);
        EXPECT_EQ((map.*Layer::Of(second).list).Count(), !erasing) << Code(first) << " " << Code(second);
        Step();
    }
}

TEST_F(Editor, TeleportsAreNumberedAsTheyArePlaced) {
    Ed().JihuoGround();
    Ed().TpClick(0);
    for (const int x : {0, 1, 2, 2}) Ed().OnClick(x, 0);
    Ed().OnDeleteClick();
    Ed().OnClick(1, 0);
    Ed().OnDeleteClick();
    Ed().OnClick(3, 0);
    Ed().TpClick(1);
    Ed().OnClick(4, 0);
    MapData map = Ed().BuildLevel();
    // Cells 0, 1 and 2 get 1, 2 and 3, and the second tap on cell 2 adds nothing. With cell 1
    // erased two are left, so cell 3 gets number 3. Type 1 counts separately from 1.
    EXPECT_EQ(Codes(map.objTp), "0/0/1 0/0/3 0/0/3 0/1/1 ");

    // Opening renumbers by rank and keeps the order of the list: 5 and 3 become 2 and 1.
    map.objTp = {{.level = 5, .x = 0}, {.level = 3, .x = 1}};
    OpenDraft(map);
    EXPECT_EQ(Codes(Ed().BuildLevel().objTp), "0/0/2 0/0/1 ");
}

TEST_F(Editor, AFailedOpeningLeavesTheBoardAsItWas) {
    ExpectError("Not opened");
    Open("30");
    // Level 30 is the board that has to survive; each refused opening below is compared with this
    // text.
    const std::string before = Current();
    const auto expectRefusal = [&](std::string_view message) {
        Run(fmt::format("wait 0.1\nexpect \"{}\"\ntap \"OK\"", message));
        EXPECT_EQ(Current(), before);
    };
    // Each entry spoils one thing in a fresh copy of level 1, so a refusal can be traced to that
    // single fault.
    const std::function<void(MapData&)> faults[] = {
        [](MapData& map) { map.width = 12; },
        [](MapData& map) { map.boradData.pop_back(); },
        [](MapData& map) { map.boradData[0] = -4; },
        [](MapData& map) { map.groundData[0] = 19; },
        [](MapData& map) {
            map.creators.push_back({18, 1});
        },
        [](MapData& map) { map.targets[0].type = GoalIdEnd(); },
        [](MapData& map) { map.objFloor.push_back({.kind = 9, .type = 1, .level = 1}); },
        [](MapData& map) { map.objTp.push_back({.x = 20}); },
        [](MapData& map) { map.objSetup.push_back({.kind = 18}); },
    };
    for (const auto& spoil : faults) {
        MapData map = Read(1);
        spoil(map);
        OpenDraft(map);
        expectRefusal("Not opened*");
    }
    Resources::Override("maps/mapdraft", "{\"width\":");
    // The draft is now JSON that breaks off. The other name would lead to the file of level 2 once
    // joined to the path, and has to be refused all the same.
    for (const char* name : {"draft", "1/../map2"}) {
        Open(name);
        expectRefusal("Not opened*");
    }
    // A level that does not exist has a message of its own, distinct from one that cannot be read.
    Open("9999");
    expectRefusal("关卡不存在！");
}

TEST_F(Editor, ASaveThatCannotBeMadeSaysWhyAndWritesNothing) {
    ExpectError("Not saved");
    const auto expectRefusal = [&](std::string_view message) {
        // The first OK answers the question that Save asks; the second closes the refusal.
        Run(fmt::format("tap \"Save\"\ntap \"OK\"\nwait 0.1\nexpect \"{}\"\ntap \"OK\"", message));
        // Checks for the folder rather than a file, so it notices a save under another name too.
        // It relies on no earlier save in this test.
        EXPECT_FALSE(Files::Exists(DataFolder::Path("Resources")));
    };
    expectRefusal("未激活地图！");
    // From here on each step mends what the last refusal named, so that the next check in line is
    // the one to fail.
    Ed().JihuoGround();
    expectRefusal("未设置target目标！");
    Choose("targetDrop_1", 1);
    Fill("moveInput", "many");
    expectRefusal("*the moves*");
    Fill("moveInput", "20");
    Fill("inputLevel", "1/2");
    expectRefusal("*no slash*");
}

TEST_F(Editor, TheLevelFieldIsChecked) {
    ExpectError("Bad level number");
    Fill("inputLevel", "");
    Run("tap \"Test\"\nexpect \"请输入关卡\"\ntap \"OK\"");
    Fill("inputLevel", "9");
    Run("tap nextBtn\nexpect \"读取关卡 10\"\ntap \"No\"");
    // A streak is chosen so that a refused start would show: winCount must stay at 0 and the level
    // at 1.
    Choose("dropStreak", 3);
    // The faults lie in either part: "0-3" has a bad level, "12-x" a bad part after the dash.
    for (const char* text : {"0", "-4", "0-3", "x", "12-x"}) {
        Fill("inputLevel", text);
        Run("tap \"Test\"\ntap \"OK\"\nexpect walletData.curLevel 1\nexpect singleData.winCount 0");
    }
    Fill("inputLevel", "12-3");
    Run("tap \"Test\"\nuntil scene GameScene\nexpect walletData.curLevel 12");
}

TEST_F(Editor, ABadCatalogueIsReported) {
    ExpectError("The catalog cannot be read");
    Resources::Override("M3Editer/obj_cofig.json", R"({"BOX": {"Piece": [{}]}})");
    // SetUp has already entered the scene with the good catalogue, so it must be entered again to
    // read the replaced one.
    Enter();
    Run("expect \"The catalog cannot be read*\"");
    EXPECT_EQ(Widget<InputField>("inputLevel")->text, "");
}

}  // namespace
}  // namespace vireo
