/*
 * Starts the game on three screen sizes, walks to its screens with scripted taps and measures what
 * is drawn there. Shown finds an object by name or text, OnCanvas gives its box in coordinates
 * that all objects share, and the Expect helpers judge boxes and line breaks. Each test sets the
 * player's level before launch, and some then change the live data of a manager to reach a state
 * that would take long to play to.
 */
#include "core/save/VideoManager.h"
#include "drive/Targets.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"
#include "races/race/SkyRaceManager.h"
#include "standins/social/Seed.h"
#include "standins/social/TeamMates.h"
#include "support/EngineTest.h"
#include "team/details/TeamInfo.h"
#include "team/feed/TeamFeed.h"

namespace vireo {
namespace {

/// Screens reached by taps with the game's own data, on the three shapes of phone that it is drawn for.
class ScreenBounds : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // The screen must be known when the base is built, so Options is static and reads the
    // parameter, which googletest sets before it constructs the fixture.
    ScreenBounds() : GameTest(Options()) {}

    static AppOptions Options() {
        AppOptions options;
        options.SetScreen(GetParam());
        return options;
    }

    static Rect OnCanvas(const Node& object) { return object.ToCanvas().Bounds(object.LocalRect()); }

    /// The one object on screen that the target names.
    static Ref<Object> Shown(std::string target, bool quoted = false) {
        // With `quoted` the target is the text shown, like a quoted word in a script; otherwise it
        // is a name or the end of a path.
        const List<Ref<Object>> shown = FindShown({target, quoted});
        // None or several is an error, so callers may use the result unchecked and never measure
        // the wrong one of two.
        if (shown.Count() != 1) throw Error("{} objects are shown as {}", shown.Count(), target);
        return shown[0];
    }

    /// Wholly on the screen, with a margin.
    static void ExpectOnScreen(const Node& object, float margin = 0) {
        // The canvas has its origin in the middle: at 720 wide with a margin of 4, x may run from
        // -356 to 356.
        const Vec2 edge = Screen::CanvasSize() / 2.f - Vec2(margin);
        const Rect bounds = OnCanvas(object);
        EXPECT_TRUE(bounds.min.x >= -edge.x && bounds.max.x <= edge.x && bounds.min.y >= -edge.y &&
                    bounds.max.y <= edge.y)
            << object.Path() << " reaches " << bounds.min.x << "," << bounds.min.y << " to " << bounds.max.x << ","
            << bounds.max.y;
    }

    /// No wrapped text on screen ends in a line that holds a single word.
    static void ExpectNoWordAloneOnALastLine() {
        for (const ShownGraphic& shown : ListShownGraphics()) {
            auto* text = dynamic_cast<Text*>(shown.graphic);
            // Text that does not wrap has no last line to judge, and text that is all but
            // transparent is not seen.
            if (!text || !text->wrap || shown.pen.tint.a < 0.01f) continue;
            const std::string plain = text->PlainText();
            // Blanks at the end are skipped first, so "Tap to open " finds the blank before
            // "open".
            const size_t space = plain.find_last_of(' ', plain.find_last_not_of(' '));
            if (space == std::string::npos) continue;
            // Where the last word begins, and the blank before it.
            const int before = static_cast<int>(DecodeUtf8(std::string_view(plain).substr(0, space)).size());
            // Equal heights mean that the last word shares its line with the one before it; if the
            // line broke at this blank, the second caret would stand lower. Carets count
            // characters, not bytes, hence the decoding above.
            EXPECT_EQ(text->CaretAt(before).min.y, text->CaretAt(before + 1).min.y)
                << text->Path() << " leaves a word alone on its last line: " << plain;
        }
    }

    static void ExpectApart(const Node& a, const Node& b) {
        EXPECT_TRUE(OnCanvas(a).Intersect(OnCanvas(b)).IsEmpty()) << a.Path() << " covers " << b.Path();
    }
};

INSTANTIATE_TEST_SUITE_P(Phones, ScreenBounds, testing::Values("720x1600", "1080x1920", "720x1440"));

TEST_P(ScreenBounds, TheCoinShopOffersTheRestOnScreenUnderALongShortList) {
    Run("set walletData.curLevel 41\nlaunch\ndismiss");
    // The starter pack's panel makes the short list longer than the screen.
    VideoManager::GetVideoData().starterPackData = VideoStep{DateTime::Now(), 86'400, 1};
    // Expecting the pack's panel proves that the list measured next is the long one.
    Run("tap topPanel/coinBar\nwait 1\nexpect StarterPackPanel");
    ExpectOnScreen(*Shown("moreBtn"));
    Run("tap moreBtn\nwait 0.2\nexpect no moreBtn");
}

TEST_P(ScreenBounds, AWonSkyRacesChestAndClaimStandBetweenTheLineAndTheEdge) {
    Run("set walletData.curLevel 41\nclock \"2026-03-06 10:00:00\"\nlaunch\ndismiss");
    Run("tap RaceBtn\nwait 0.5\ntap \"Start\"\nwait 3\ndismiss");
    // A reference, so that the edits below reach the manager's own data before SaveData stores it.
    SkyRaceData& race = SkyRaceManager::GetSkyRaceData();
    for (SkyRaceUserInfo& rival : race.userLists) rival.sepTime = 1'000'000;
    // Moving the start back by the race's length puts the player's present level at the finish, so
    // the race is won without playing.
    race.startLevel -= kSkyRaceLevels;
    SkyRaceManager::SaveData();
    Run("tap RaceBtn\nuntil tappable claimBtn\nwait 0.5");

    const Ref<Object> lane = Shown("ownUserItem");
    const auto images = lane->GetComponentsInChildren<Image>();
    // Searches the lane's images by the name of their sprite.
    const auto line =
        std::ranges::find(images, std::string("race/chequer"), [](const auto& i) { return i->sprite.Name(); });
    // Has to be an ASSERT: the loop below dereferences the iterator.
    ASSERT_NE(line, images.end());
    for (const char* part : {"claimBtn", "EndSkyRaceOwn/prize"}) {
        SCOPED_TRACE(part);
        const Ref<Object> shown = Shown(part);
        ExpectApart(*shown, **line);
        ExpectOnScreen(*shown, 4);
    }
}

TEST_P(ScreenBounds, ATeamFormsTipsLeaveItsFieldsLabelsAndButtonsClear) {
    Run("set walletData.curLevel 30\nlaunch\ndismiss\ntap teamBtn\nwait 1");
    // The taps run in this order on one form, which is not closed between them, so each entry
    // starts from what the one before it left.
    const struct {
        const char* taps;
        const char* label;
        const char* field;
    } tips[] = {{"tap createBtn", "Name", "nameInput"},
                {"tap lvRightBtn", "Required Level", "requiredLvText"},
                {"tap nameInput\ntype \"#\"", "Name", "nameInput"},
                // A name that the server refuses.
                {"tap nameInput\ntype \"Sunny Meadow\"\ntap Image/createBtn\nuntil Showtip", "Name", "nameInput"}};
    // And all else that the form asks or offers.
    const char* const labels[] = {"Description", "Team Type"};
    const char* const parts[] = {"descriptionInput", "teamTypeText", "typeRightBtn", "lvRightBtn", "Image/createBtn"};
    for (const auto& tip : tips) {
        SCOPED_TRACE(tip.taps);
        Run(tip.taps);
        // As it pops in, and where its rise ends.
        for (const double wait : {0.25, 0.8}) {
            // The waits add up: the tip is measured after 0.25 and again after 1.05 seconds.
            Pass(wait);
            const Ref<Object> toast = Shown("Showtip");
            ExpectOnScreen(*toast);
            ExpectApart(*toast, *Shown(tip.label, true));
            ExpectApart(*toast, *Shown(tip.field));
            for (const char* label : labels) ExpectApart(*toast, *Shown(label, true));
            for (const char* part : parts) ExpectApart(*toast, *Shown(part));
        }
        // Lets this tip leave before the next is raised, since Shown throws when it finds two.
        Pass(3);
    }
}

TEST_P(ScreenBounds, TheEventsTeamPagesAndShopLeaveNoWordAloneOnALastLine) {
    // A new month's album opens first.
    Run("set walletData.curLevel 300\nclock \"2026-03-12 10:00:00\"\nlaunch\nuntil tappable \"Open\"");
    ExpectNoWordAloneOnALastLine();
    Run("dismiss");
    // Each entry is one script that starts from the main page. Their order counts in places: the
    // race is looked at before it is started, the team's info needs the team joined just before
    // it, and the last entry restarts the game at a later date, which would hold for any entry put
    // after it.
    const char* const screens[] = {
        "tap MergeBtn\nwait 2", "tap topPanel/coinBar\nwait 1", "tap BingoBtn\nwait 2", "tap CarnieBtn\nwait 1.5",
        "tap RaceBtn\nwait 1.5", "tap taskBtn\nwait 1.5", "tap SuperBallBtn\nwait 1.5", "tap bookPanel\nwait 1.5",
        "tap BigCatchBtn\nwait 1.5", "tap ChooseOneBtn\nwait 1.5", "tap StarterBtn\nwait 1.5", "tap piggyBtn\nwait 1.5",
        "tap CirclePackBtn\nwait 1.5", "tap GrandpaPackBtn\nwait 1.5", "tap BreakIceBtn\nwait 1.5",
        "tap AnimalBtn\nwait 1.5\ntap SaveAnimals/infoBtn\nwait 1",
        "tap areaBtn\nwait 1\ntap PasterPage/pasterPanel/Image/infoBtn\nwait 1",
        "tap RaceBtn\nwait 1.5\ntap \"Start\"\nwait 3",
        // A team's feed and its info, once joined.
        "tap teamBtn\nwait 1\ntap searchBtn\nwait 0.1\ntap nameInput\ntype sunny\nkey enter\nuntil tappable \"View\"\n"
        "tap \"View\"\nwait 1\ntap JoinBtn\nuntil tappable helpBtn\nwait 1\ntap helpBtn\ntap requestBtn\nwait 1.5",
        "tap teamBtn\nwait 1\ntap infoBtn\nwait 1.5",
        // The ice-cream board comes in the second half of the month.
        "quit\nclock \"2026-03-16 10:00:00\"\nlaunch\ndismiss\ntap mainBtn\nwait 1\ntap IcecreamBtn\nwait 2\n"
        "tap MergeIceCreamScene/Root/infoBtn\nwait 1"};
    for (const char* taps : screens) {
        SCOPED_TRACE(taps);
        // Back to the main page, where the buttons that open these screens are.
        Run("tap mainBtn\nwait 1");
        Run(taps);
        ExpectNoWordAloneOnALastLine();
        Run("dismiss");
    }
}

TEST_P(ScreenBounds, TeamInfoTheFeedAndBingoQuitLeaveNoWordAloneOnALastLine) {
    Run("set walletData.curLevel 300\nlaunch\ndismiss\nopen UI/LuckyBingo/BingoQuit\nwait 1");
    ExpectNoWordAloneOnALastLine();
    Run("dismiss");

    // Every seeded team's own words.
    const std::vector<std::string_view> descriptions = social::SeededDescriptions();
    // Team ids start at 1 and the descriptions at 0, so team 1 has descriptions[0].
    for (int id = 1; id <= std::ssize(descriptions); ++id) {
        SCOPED_TRACE(descriptions[id - 1]);
        TeamInfo::Open()->InitOtherTeamInfo(id);
        Run("wait 1");
        // Makes sure that the panel shows this team's words before its line breaks are judged;
        // otherwise a text left from another team could pass in its place.
        EXPECT_EQ(Shown("teamDescriptText")->GetComponent<Text>()->text, descriptions[id - 1]);
        ExpectNoWordAloneOnALastLine();
        Run("dismiss");
    }

    // Whatever a team-mate says, as the newest line of the feed.
    Run("tap teamBtn\nwait 1\ntap searchBtn\nwait 0.1\ntap nameInput\ntype sunny\nkey enter\nuntil tappable \"View\"\n"
        "tap \"View\"\nwait 1\ntap JoinBtn\nuntil tappable helpBtn\nwait 1");
    // The feed has the help button inside it, and that button can be tapped once a team is joined,
    // so this has to follow the script above.
    const Ref<TeamFeed> feed = Shown("helpBtn")->GetComponentInParent<TeamFeed>();
    int said = 0;
    for (const std::string_view line : social::TeamMatesLines()) {
        SCOPED_TRACE(line);
        MyTeam::ChatInfo message;
        // Each message gets a new id, 1,000,001 for the first. The same counter sets the minute
        // below, 11:01 and then 11:02, so the times stay valid for up to 59 lines.
        message.id = 1'000'000 + ++said;
        message.userId = 1;
        message.userName = "Wren";
        message.time = fmt::format("2026-03-04 11:{:02}:00", said);
        message.descn = std::string(line);
        // Hands the message straight to the open feed, as a list of one.
        feed->Merge({message});
        Run("wait 0.5");
        // The line must be on screen, and once, for the check after it to mean anything.
        EXPECT_EQ(FindShown({std::string(line), true}).Count(), 1);
        ExpectNoWordAloneOnALastLine();
    }
}

}  // namespace
}  // namespace vireo
