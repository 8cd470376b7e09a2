/*
 * Puts one small scene through a chain of changes and compares, one frame after each, the names of
 * the graphics that are drawn, back to front. The steps share the scene, so an expected list holds
 * only when the steps before it have run in order.
 */
#include <functional>

#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

class ShownList : public EngineTest {
protected:
    /// The objects of the graphics that drawing and hit tests see, back to front.
    static std::string Shown() {
        List<std::string> names;
        for (const ShownGraphic& shown : ListShownGraphics()) names.push_back(shown.graphic->Name());
        return Join(names, " ");
    }
};

// A sorting order of 5 lifts b over the others, from "d b c e" to "d c e b", and clearing it
// returns b to its place in the tree. Under e, b is drawn after its parent. The last step removes
// e's Image but not e itself, so the child b still shows.
TEST_F(ShownList, FollowsEachKindOfChangeToTheScene) {
    const Ref<Object> root = Make(R"(<Node stretch="both">
                                       <Image name="a" size="10"/>
                                       <Node name="group"><Image name="b" size="10"/><Image name="c" size="10"/></Node>
                                       <Image name="d" size="10" hidden="true"/>
                                     </Node>)");
    Step();
    ASSERT_EQ(Shown(), "a b c");
    // Looks the path up again at each call, since the steps move objects about: b is at group/b
    // until it goes under e.
    const auto find = [&](std::string_view path) { return root->Find(path); };
    // Each change in turn, from the scene that the one before left.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[&] { find("d")->SetActive(true); }, "a b c d"},
        {[&] { find("group")->SetActive(false); }, "a d"},
        {[&] { find("group")->SetActive(true); }, "a b c d"},
        {[&] { find("group")->SetAsLastSibling(); }, "a d b c"},
        {[&] { find("a")->GetComponent<Image>()->SetEnabled(false); }, "d b c"},
        {[&] { CreateObject("e", root)->AddComponent<Image>(); }, "d b c e"},
        {[&] { find("group/b")->SetSortingOrder(5); }, "d c e b"},
        {[&] { find("group/b")->ClearSortingOrder(); }, "d b c e"},
        {[&] { find("group/c")->SetScale(0); }, "d b e"},
        {[&] { find("group/b")->SetParent(find("e")); }, "d e b"},
        {[&] { find("d")->Destroy(); }, "e b"},
        {[&] { find("e")->GetComponent<Image>()->RemoveComponent(); }, "b"},
    };
    for (const auto& [change, shown] : changes) {
        change();
        Step();
        EXPECT_EQ(Shown(), shown);
    }
}

}  // namespace
}  // namespace vireo
