/*
 * Loads templates from XML text and checks the objects that come out: how handles bind to ids, how
 * defined tags, styles and includes combine, where anchors and layouts place children, and what a
 * faulty template reports. PriceTag exists for these tests and has a required handle, a list of
 * handles, an optional handle and a list of numbers to fill.
 */
#include "engine/assets/Templates.h"
#include "engine/ui/Layout.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

class PriceTag : public Component {
    // The fields named here can be set as attributes. A handle that has no attribute binds to the
    // id that matches its name without the prefix, so m_price looks for "price".
    COMPONENT(PriceTag, Component, m_price, m_stars, m_badge, m_amounts)

public:
    Ref<Text> m_price;
    List<Ref<Image>> m_stars;
    // May stay unbound and then tests false, whereas a PriceTag that finds no price fails to load.
    OptionalRef<Object> m_badge;
    List<int> m_amounts;
};
DEFINE_COMPONENT(PriceTag)

using Template = EngineTest;

// In the second round item is 7 and n, which counts from 1, is 2. The amounts are therefore 7 and
// 7 * 2 + 1 = 15, and there are n + 1 = 3 stars. The star index counts from 0, so the last star is
// at 20. The badge lies outside the tag's own object and is not bound.
TEST_F(Template, HandlesBindToTheNearestId) {
    const auto root = Make(R"(<Node><Node id="badge"/><Repeat each="5 7"><Node name="tag{n}">
        <PriceTag m_amounts="{item} {item * 2 + 1}"/><Text id="price" text="{item}"/>
        <Repeat count="{n + 1}" as="star"><Image id="stars" at="{star * 10},0"/></Repeat></Node></Repeat></Node>)");
    const auto second = root->Find<PriceTag>("tag2");
    EXPECT_EQ(second->m_price->text, "7");
    EXPECT_EQ(second->m_amounts, (List<int>{7, 15}));
    ASSERT_EQ(second->m_stars.Count(), 3);
    EXPECT_EQ(second->m_stars[2]->LocalPosition().x, 20);
    EXPECT_FALSE(second->m_badge);
}

// The price inside the included part does not compete with the one in the Box, or the handle would
// match two objects. Values given at the point of use win: at="2,2" over the part's 1,1, and
// wrap="false" over the style.
TEST_F(Template, DefinedTagsStylesAndIncludesCompose) {
    Templates::Override("part", R"(<Node at="1,1"><Text id="price" text="inner"/></Node>)");
    const auto root = Make(R"(<Style name="big" fontSize="80" wrap="true"/>
        <Define name="Box" wide="false"><Node size="{wide ? 300 : 100},50"><Node name="inside"><Slot/></Node></Node></Define>
        <Box wide="true" at="5,6"><PriceTag/><Include template="part" at="2,2"/><Text id="price" style="big" wrap="false"/></Box>)");
    EXPECT_EQ(root->Size(), Vec2(300, 50));
    EXPECT_EQ(root->LocalPosition(), Vec2(5, 6));
    EXPECT_EQ(root->Find("inside/part")->LocalPosition(), Vec2(2, 2));
    // The PriceTag sits on the Box's root object, although the slot that takes the Box's children
    // is inside a nested node.
    const auto price = root->GetComponent<PriceTag>()->m_price;
    EXPECT_EQ(price->fontSize, 80);
    EXPECT_FALSE(price->wrap);
}

TEST_F(Template, AnchorsAndLayoutsPlaceChildren) {
    const auto root = Make(R"(<Node size="400,200"><Node name="corner" anchor="top-right" at="-10,-20"/>
        <Node name="inset" inset="10 20 30 40"/>
        <Column name="list" pivot="top" spacing="10" fitContent="true"><Node/><Node hidden="true"/><Node size="100,40"/></Column>
        <GridLayout name="grid" size="250" spacing="20"><Repeat count="3"><Node/></Repeat></GridLayout></Node>)");
    // The parent's top right corner is (200, 100) from its centre, and the offset of (-10, -20)
    // leads to (190, 80).
    EXPECT_EQ(root->Find("corner")->LocalPosition(), Vec2(190, 80));
    EXPECT_EQ(root->Find("inset")->Size(), Vec2(360, 140));
    // The insets run left, top, right, bottom, so the centre moves by (10 - 30) / 2 = -10 across
    // and (40 - 20) / 2 = 10 up.
    EXPECT_EQ(root->Find("inset")->LocalPosition(), Vec2(-10, 10));
    // A node without a size is 100 high and the hidden one takes no room: 100 + 10 + 40 = 150.
    EXPECT_EQ(root->Find("list")->Size().y, 150);
    EXPECT_EQ(root->Find("list")->Child(2)->LocalPosition(), Vec2(0, -130));
    // Two cells of 100 and a gap of 20 fill 220 of the 250, so the third cell starts a second row,
    // its centre 60 left of and 60 below the middle.
    EXPECT_EQ(root->Find("grid")->Child(2)->LocalPosition(), Vec2(-60, -60));
}

TEST_F(Template, AFaultNamesItsFileAndLine) {
    std::string deep;
    for (const char* tag : {"<Node>", "</Node>"}) {
        for (int i = 0; i < 50000; ++i) deep += tag;
    }
    const std::pair<std::string, const char*> cases[] = {
        {"<Nonsense/>", "unknown tag"},
        {R"(<Text colour="red"/>)", "no such field"},
        {R"(<Image sprite="no/such"/>)", "no/such"},
        {R"(<Node at="left"/>)", "not a number"},
        {"<PriceTag/>", "required"},
        {R"(<PriceTag m_price="#nobody"/>)", "#nobody"},
        {R"(<PriceTag/><Text id="price"/><Text id="price"/>)", "2 objects"},
        {R"(<Text style="unheard"/>)", "no style"},
        {R"(<Text text="{missing}"/>)", "no parameter"},
        {R"(<Button onClick="Nothing"/>)", "action Nothing"},
        {R"(<Include template="bad"/>)", "includes itself"},
        {R"(<Repeat count="9999"><Repeat count="9999"><Node/></Repeat></Repeat>)", "without end"},
        {"<Node", ""},
        {deep, "too deeply"},
    };
    for (const auto& [xml, reason] : cases) {
        // Stays as it is if nothing is thrown, so a template that loads by mistake fails the
        // checks below with this text.
        std::string message = "it loaded";
        try {
            Templates::Override("bad", "<Node>\n" + xml + "</Node>");
            Instantiate("bad");
        } catch (const Error& error) {
            message = error.what();
        }
        // An empty reason matches any message, so the unfinished tag is checked for its place
        // alone.
        EXPECT_TRUE(message.starts_with("assets/templates/bad.xml:") && message.find(reason) != message.npos)
            << message;
        EXPECT_TRUE(message.find(":2: ") != message.npos || xml.starts_with("<Include")) << message;
    }
}

}  // namespace
}  // namespace vireo
