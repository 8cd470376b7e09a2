/*
 * Runs each sound test with two audio drivers, so the game's bookkeeping of sounds and music has
 * to work the same whether or not a device opens.
 */
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

/// The parameter is SDL's audio driver: one that plays into nothing, and one that does not exist.
class Sound : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    Sound() {
        // SDL reads the variable when audio is opened. It is removed straight afterwards so that
        // later tests do not inherit it.
        setenv("SDL_AUDIODRIVER", GetParam(), true);
        Audio::Open();
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_P(Sound, PlaysKnownNamesAndReportsOthers) {
    ExpectError("no sound \"../music/map\"");
    Audio::Play("chest_open");
    Audio::Play("../music/map");
    // Only the known sound enters the history; the other is reported as an error.
    EXPECT_EQ(Audio::History(), List<std::string>{"chest_open"});
}

TEST_P(Sound, OneLoopPlaysAtATime) {
    const auto map = Make(R"(<Node><MusicPlayer music="map" playOnAwake="true"/></Node>)")->GetComponent<MusicPlayer>();
    const auto level = Make(R"(<Node><MusicPlayer music="level"/></Node>)")->GetComponent<MusicPlayer>();
    EXPECT_TRUE(map->IsPlaying());
    // Starting one player stops the other, since there is one loop for all.
    level->Play();
    EXPECT_FALSE(map->IsPlaying());
    // The player destroyed here no longer owns the loop, so its end must not silence the one that
    // took over.
    map->Destroy();
    Step();
    EXPECT_TRUE(level->IsPlaying());
    level->Pause();
    EXPECT_FALSE(level->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, Sound, testing::Values("dummy", "absent"));

}  // namespace
}  // namespace vireo
