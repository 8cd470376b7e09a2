// The game's other lists of kinds and goals, checked against the one table that describes them. Each failure names
// the file to change and what it lacks.

#include "M3Editer/Catalogue.h"
#include "board/level/KindTable.h"
#include "board/refill/TargetWeightConfig.h"
#include "levels/generate/Recipes.h"
#include "obstacles/Floor.h"
#include "obstacles/Obstacle.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

using KindTable = EngineTest;

// A range test on the enumerators' order: a layer declared between BOX and ICE is taken to have a
// page in the editor, one outside is skipped by the check of the editor's kinds.
bool IsOnEditorPages(ObjectType layer) {
    return layer >= ObjectType::BOX && layer <= ObjectType::ICE;
}

TEST(KindRows, NamesAndIdsAreEachUsedOnce) {
    std::set<std::string_view> things, goals;
    for (const Thing& thing : AllThings()) EXPECT_TRUE(things.insert(thing.name).second) << thing.name;
    Goal last = Goal::None;
    for (const GoalRow& goal : AllGoals()) {
        // Strictly greater, starting from None, so a repeated id fails as well as one out of
        // order.
        EXPECT_GT(goal.id, last) << goal.name << ": goals go in the order of their ids";
        EXPECT_TRUE(goals.insert(goal.name).second) << goal.name;
        last = goal.id;
    }
    for (const Thing& thing : AllThings()) {
        // A row may leave either goal as None, but a goal that it does name must have a row of its
        // own.
        for (const Goal goal : {thing.goal, thing.makes}) {
            EXPECT_TRUE(goal == Goal::None || IsGoalId(Code(goal))) << thing.name << " counts for a goal with no row";
        }
    }
    EXPECT_FALSE(IsGoalId(0));
    EXPECT_FALSE(IsGoalId(GoalIdEnd()));
}

TEST_F(KindTable, EveryGoalHasAWeightAnIconAndANameInTheEditor) {
    const Catalogue catalogue = Catalogue::Load();
    for (const GoalRow& goal : AllGoals()) {
        const int id = Code(goal.id);
        // A weight of 0 stands for a missing entry, as the check past the last goal below shows.
        EXPECT_GT(TargetWeightConfig::GetWeightByTarget(id), 0)
            << "assets/tables/Configs/target_weight.json lacks {\"target\": " << id << ", \"weight\": …} for "
            << goal.name;
        EXPECT_TRUE(Sprite::Find(fmt::format("target/{}", id)))
            << "no sprite \"target/" << id << "\", the icon of the goal " << goal.name;
        // Names are reached by id, so id 7 needs a list of at least 8.
        EXPECT_GT(catalogue.GoalNames().Count(), id)
            << "assets/tables/M3Editer/target_cofig.json lacks a name for goal " << id << ", " << goal.name;
    }
    // Both files list the ids in order, and no more of them than there are goals.
    EXPECT_EQ(TargetWeightConfig::GetWeightByTarget(GoalIdEnd()), 0) << "target_weight.json lists an unknown goal";
    // With the check in the loop this pins the length: if the last goal is 7 and the end 8, the
    // list must hold exactly 8 names.
    EXPECT_LE(catalogue.GoalNames().Count(), GoalIdEnd()) << "target_cofig.json names an unknown goal";
}

TEST_F(KindTable, TheEditorOffersEveryKind) {
    const Catalogue catalogue = Catalogue::Load();
    for (const Thing& thing : AllThings()) {
        if (!IsOnEditorPages(thing.layer)) continue;
        ObjElement entry{.kind = thing.kind, .type = thing.type};
        // A row's level is raised to the first one its layer has: 0 becomes 1 where levels begin
        // at 1, while 3 stays 3.
        entry.level = std::max(thing.level, FirstLevelOf(thing.layer, entry));
        EXPECT_NO_THROW(catalogue.SpriteOf(thing.layer, entry))
            << "assets/tables/M3Editer/obj_cofig.json lacks " << thing.name << ": kind " << thing.kind << ", type "
            << thing.type << " of layer " << Code(thing.layer) << ", with a picture under \"element/\"";
    }
}

TEST_F(KindTable, EveryTemplateThatARowNamesPlaysItsKind) {
    for (const Thing& thing : AllThings()) {
        if (thing.look.empty()) continue;
        Ref<Object> made;
        EXPECT_NO_THROW(made = Instantiate(thing.look)) << thing.name << ": no template " << thing.look;
        // The failed expectation is already recorded; going on to the next row lets one run report
        // every bad template.
        if (!made) continue;
        const bool plays = thing.layer == ObjectType::FLOOR ? static_cast<bool>(made->GetComponent<Floor>())
                                                            : static_cast<bool>(made->GetComponent<Obstacle>());
        EXPECT_TRUE(plays) << "the template " << thing.look << " of " << thing.name << " has no component that is "
                           << (thing.layer == ObjectType::FLOOR ? "a Floor" : "an Obstacle");
        // Each object goes before the next is made, so they do not pile up over the table.
        made->Destroy();
    }
}

TEST(KindRows, TheGeneratorHasARecipeForEveryKindThatIsNotLeftToHandMadeLevels) {
    for (const Thing& thing : AllThings()) {
        if (thing.Has(kBasic) || thing.Has(kHandMade)) continue;
        const auto recipes = levels::AllRecipes();
        // Exactly one is asked for, so a second recipe for the same thing fails too.
        EXPECT_TRUE(std::ranges::count(recipes, thing.name, &levels::Recipe::thing) == 1)
            << "dev/levels/generate/Recipes.cpp lacks a recipe for " << thing.name
            << ", or its row in KindTable.cpp the trait kHandMade";
    }
    // The other direction: a recipe must belong to a row, and that row must not be marked as
    // hand-made.
    for (const levels::Recipe& recipe : levels::AllRecipes()) {
        EXPECT_TRUE(FindThing(recipe.thing)) << "a recipe for " << recipe.thing << ", which has no row";
        // An EXPECT does not stop the test, so a recipe without a row still gets here and must not
        // be followed through a null pointer.
        if (const Thing* thing = FindThing(recipe.thing)) {
            EXPECT_FALSE(thing->Has(kHandMade)) << recipe.thing;
        }
    }
}

}  // namespace
}  // namespace vireo
