/*
 * Paints small scenes written as markup and checks them either in the draw list, by its batches,
 * vertices and hidden parts, or in the pixels of a picture saved to a file and read back. Shoot
 * sends the list that Paint makes through a hidden display, and ExpectColour samples the picture
 * that results. A test must therefore call Shoot before it asks for a colour, and again after it
 * changes the scene.
 */
#include <set>

#include "engine/base/FrameCosts.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/Painter.h"
#include "engine/ui/PixelImage.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

class Drawing : public EngineTest {
protected:
    // Steps a frame first because a new object is not drawn before it has started. Each call thus
    // also moves the scene on.
    DrawList Paint() {
        Step();
        DrawList list;
        list.Reset(1, Scene::Root()->LocalRect());
        PaintScene(list);
        return list;
    }

    void Shoot() {
        if (!m_display) m_display = Display::OpenHidden();
        m_display->SavePicture(Paint(), m_folder.Path("shot.png"));
        m_picture = Bitmap::LoadPng(m_folder.Path("shot.png"));
    }

    /// At canvas units from the centre of the last picture.
    void ExpectColour(int x, int y, unsigned rgb) {
        // Canvas y grows upwards while picture rows count downwards: in a picture 1440 high, y =
        // 600 reads row 720 - 600 = 120.
        const Pixel pixel = m_picture.At(m_picture.width / 2 + x, m_picture.height / 2 - y);
        const Color wanted = Color::Hex(rgb) * 255;
        // The channel errors are summed: a colour off by 2 in each passes, one off by 7 in a
        // single channel fails.
        const float error = std::abs(pixel.r - wanted.r) + std::abs(pixel.g - wanted.g) + std::abs(pixel.b - wanted.b);
        EXPECT_LE(error, 6) << fmt::format("{:02x}{:02x}{:02x} at {},{}", pixel.r, pixel.g, pixel.b, x, y);
    }

private:
    TempFolder m_folder;
    std::unique_ptr<Display> m_display;
    Bitmap m_picture;
};

TEST_F(Drawing, BlendsClipsGreysAndFills) {
    // The mask spans x from -50 to 50 and y from 50 to 150, so 47,147 is lit while 53,100 and 0,47
    // are not. The ring runs clockwise from the top for 0.3 * 360 = 108 degrees: 40,-105 lies at
    // about 97 and is lit, 20,-130 at about 146 and is not. The top quarter ends at -275, between
    // its two probes. The scale of -1 mirrors the left fill, so its lit quarter is on the right.
    Make(R"(<Image stretch="both" color="#000080">
              <Image at="0,600" size="100" color="#ff000080"/>
              <Image at="0,450" size="100" color="#ff0000" additive="true"/>
              <Image at="0,300" size="100" color="#ff0000" grey="true"/>
              <Node at="0,100" size="100"><Mask/><Image size="200" rotation="30" sprite="ui/white"/></Node>
              <Image at="0,-100" size="100" sprite="ui/white" fill="ring" fillAmount="0.3"/>
              <Image at="0,-300" size="100" sprite="ui/white" fill="top" fillAmount="0.25"/>
              <Image at="0,-500" size="100" sprite="ui/white" fill="left" fillAmount="0.25" scale="-1,1"/>
            </Image>)");
    Shoot();
    constexpr unsigned kBack = 0x000080, kLit = 0xffffff;
    // Over 000080, half-covering red gives 800040, additive red keeps the blue as ff0080, and
    // greyed red becomes 4d, 0.3 of full, in each channel.
    const std::tuple<int, int, unsigned> cases[] = {
        {0, 600, 0x800040}, {0, 450, 0xff0080}, {0, 300, 0x4d4d4d}, {47, 147, kLit},   {53, 100, kBack},
        {0, 47, kBack},     {30, -70, kLit},    {40, -105, kLit},   {20, -130, kBack}, {-30, -70, kBack},
        {0, -270, kLit},    {0, -280, kBack},   {40, -500, kLit},   {-40, -500, kBack}};
    for (const auto& [x, y, rgb] : cases) ExpectColour(x, y, rgb);
}

TEST_F(Drawing, HolesMergeAndFollowTheirObjects) {
    const auto screen = Make(R"(<Image stretch="both" sprite="ui/white">
                                  <HoleMask stretch="both" color="#000000">
                                    <Node at="-40,0" size="80"><Hole/></Node>
                                    <Node name="right" at="40,0" size="80"><Hole/></Node>
                                  </HoleMask>
                                </Image>)");
    Shoot();
    // The holes span x from -80 to 0 and from 0 to 80, so this probe lies on their shared edge,
    // where a seam would show dark.
    ExpectColour(0, 36, 0xffffff);
    ExpectColour(60, 0, 0xffffff);
    ExpectColour(-84, 44, 0x000000);
    ExpectColour(300, -700, 0x000000);

    screen->Child(0)->Find("right")->SetActive(false);
    Shoot();
    ExpectColour(60, 0, 0x000000);
}

TEST_F(Drawing, ChangedPixelsReachThePictureAndLeaveTheSpriteAlone) {
    const auto screen = Make(R"(<Node><PixelImage sprite="ui/white" size="400"/>
                                      <Image sprite="ui/white" at="0,500" size="100"/></Node>)");
    const auto image = screen->GetComponentInChildren<PixelImage>();
    EXPECT_EQ(image->GetPixel(3, 3), kWhite);
    Shoot();
    // The first shot has already drawn the image unchanged, so the edit must reach a picture the
    // display has seen. Pixel 0,0 is at the bottom left, where -190,-190 turns dark; the same
    // corner of the other image must stay white.
    image->SetPixel(0, 0, kWhite.WithAlpha(0));
    Shoot();
    ExpectColour(-190, -190, 0x000000);
    ExpectColour(-190, 190, 0xffffff);
    ExpectColour(-45, 455, 0xffffff);
    EXPECT_THROW(image->GetPixel(image->Width(), 0), std::exception);
}

TEST_F(Drawing, SlicedBordersShrinkIntoASmallRectangle) {
    Make(R"(<Image sprite="ui/button_green" size="30,20"/>)");
    const DrawList list = Paint();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(list.Vertices().empty());
    for (const auto& vertex : list.Vertices())
        EXPECT_TRUE(Rect::Around({}, {30.01f, 20.01f}).Contains(vertex.position));
}

TEST_F(Drawing, ControlsAndFillsShareABatchAndSoDoTexts) {
    Make(R"(<Node><Image sprite="ui/well"/><Image color="#ff0000"/><Image sprite="ui/well" additive="true"/>
                  <Text text="One" outline="3" shadow="2"/><Text text="Two" font="body" fontSize="20"/></Node>)");
    // One batch holds the three images despite their different sprite, colour and blending; the
    // other holds both texts despite their different fonts and outlines.
    EXPECT_EQ(Paint().Batches().size(), 2u);
}

TEST_F(Drawing, GreyTextIsDrawnFromItsOwnGlyphsAndPicturesFromAGreyCopy) {
    Make(R"(<Node><Text text="Go" color="#ff4000" grey="true"/><Image sprite="ui/well" grey="true"/></Node>)");
    const DrawList list = Paint();
    ASSERT_EQ(list.Batches().size(), 2u);
    const DrawList::Batch &text = list.Batches()[0], &image = list.Batches()[1];
    EXPECT_TRUE(text.texture->HasOnlyGreys());
    // The text is greyed through its vertex colours, so its batch needs no flag. A picture has
    // colours in its page, so its batch carries one.
    EXPECT_FALSE(text.grey);
    EXPECT_TRUE(image.grey);
    const uint8_t* colour = list.Vertices()[text.firstVertex].colour;
    EXPECT_TRUE(colour[0] == colour[1] && colour[1] == colour[2] && colour[0] > 0);
}

TEST_F(Drawing, APageInTheTextureOfADroppedOneLooksAsInATextureOfItsOwn) {
    // One sprite of each of more pages than the textures kept hold, shown twice over: the first time round, each page
    // has a texture made for it; the second, each comes back after it was dropped, and most take a texture that an
    // earlier page held, their own or a larger one.
    constexpr size_t kPages = 12;
    std::set<const Texture*> pages;
    List<Sprite> sprites;
    for (const Sprite& sprite : Sprite::All("")) {
        if (sprites.size() < kPages && pages.insert(sprite.Data().page.get()).second) sprites.push_back(sprite);
    }
    const TempFolder folder;
    const Ref<Image> image = Make(R"(<Image size="700,1400"/>)")->GetComponent<Image>();
    const auto shoot = [&](Display& display, Sprite sprite) {
        image->sprite = sprite;
        display.SavePicture(Paint(), folder.Path("shot.png"));
        return Bitmap::LoadPng(folder.Path("shot.png"));
    };

    FrameCosts::Record();
    const std::unique_ptr<Display> display = Display::OpenHidden();
    std::vector<Bitmap> firstTime;
    for (const Sprite& sprite : sprites) firstTime.push_back(shoot(*display, sprite));
    FrameCosts::NewFrame();
    std::vector<Bitmap> again;
    for (const Sprite& sprite : sprites) again.push_back(shoot(*display, sprite));
    const std::vector<FrameCosts::Cost> costs = FrameCosts::Costliest();
    const auto making = std::ranges::find(costs, "making textures", &FrameCosts::Cost::stage);
    // No entry means that no texture was made. The limit is 12 / 2 = 6, so at most five returning
    // pages may need a new one.
    EXPECT_LT(making == costs.end() ? 0 : making->times, static_cast<int>(kPages) / 2);

    const auto apart = [](Pixel a, Pixel b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    };
    for (size_t i = 0; i < kPages; ++i) {
        const std::vector<Pixel>& first = firstTime[i].pixels;
        int differ = 0;
        for (size_t at = 0; at < first.size(); ++at) differ += apart(first[at], again[i].pixels[at]) > 8;
        EXPECT_EQ(differ, 0) << sprites[i].Name();
    }
}

// Half alpha, additive light, a clipping mask or a scale of 0.99, which leaves the edges bare,
// must each keep the picture beneath in the list. A rotated cover does not count either, even when
// its scale of 2 would still fill the screen.
TEST_F(Drawing, OnlyWhatCoversTheWholeScreenSolidlyHidesWhatIsBeneath) {
    // Beneath, a picture on a page of its own; then what may cover it; then a mark on top.
    const std::pair<const char*, bool> cases[] = {
        {R"(<Image stretch="both" color="#204060"/>)", true},
        {R"(<Image stretch="both" sprite="ui/white" scale="1.2"/>)", true},
        {R"(<Image stretch="both" color="#20406080"/>)", false},
        {R"(<Image stretch="both" color="#204060" additive="true"/>)", false},
        {R"(<Image stretch="both" color="#204060" rotation="1" scale="2"/>)", false},
        {R"(<Image stretch="both" color="#204060" scale="0.99"/>)", false},
        {R"(<Image stretch="both" sprite="ui/lock"/>)", false},
        {R"(<Node stretch="both" scale="0.5"><Mask/><Image stretch="both" color="#204060" scale="3"/></Node>)", false},
    };
    for (const auto& [cover, hides] : cases) {
        const Ref<Object> screen = Make(fmt::format(R"(<Node stretch="both"><Image sprite="bg/1_blur" size="100"/>{}
                                                         <Image color="#ff0000" size="10"/></Node>)",
                                                    cover));
        const DrawList list = Paint();
        const bool beneathDrawn = std::ranges::any_of(
            list.Batches(), [&](const auto& batch) { return batch.texture == Sprite::Load("bg/1_blur").Data().page; });
        EXPECT_EQ(beneathDrawn, !hides) << cover;
        EXPECT_EQ(list.Hidden().size(), hides ? 1u : 0u) << cover;
        // Destroying is deferred: the old screen goes during the frame that the next Paint steps,
        // before its list is made.
        screen->Destroy();
    }
}

}  // namespace
}  // namespace vireo
