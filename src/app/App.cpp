/*
 * Starts the game's services in a fixed order and asks for the first scene. The constructor opens
 * storage and wires the services from the options; Boot then requests the scene that IsBooting
 * watches for.
 */
#include "app/App.h"

#include "app/PlatformWiring.h"
#include "app/SocialWiring.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"

namespace vireo {
namespace {

constexpr const char* kBootScene = "StartScene";

}  // namespace

void AppOptions::SetScreen(std::string_view size) {
    const auto sides = Split(size, 'x');
    const int width = TryParseInt(sides.front()).value_or(0), height = TryParseInt(sides.back()).value_or(0);
    // A lone "720" would serve as both front and back, so the count is checked too. Text that is
    // no number becomes 0 and fails the lower bound. A width of 720 allows heights from 720 to
    // 2160.
    if (sides.Count() != 2 || width < 160 || height < width || height > 4096 || height > 3 * width)
        throw Error("\"{}\" is no portrait screen size such as 720x1440", size);
    screenWidth = width;
    screenHeight = height;
}

App::App(const AppOptions& options) : Runtime(options.screenWidth, options.screenHeight) {
    using DataFolder::Keeping;
    DataFolder::Open(options.dataFolder,
                     !options.durable      ? Keeping::Cached
                     : options.stepsInTurn ? Keeping::DurableInTurn
                                           : Keeping::Durable,
                     options.disk ? *options.disk : Disk::System());
    // Needs the open folder for its path, and comes before the wiring, which reads settings.
    Settings::Load(DataFolder::Path(Settings::kFileName));
    Random::Seed(options.seed);
    if (options.now) WallClock::Set(*options.now);
    if (options.prepare) options.prepare();
    WirePlatformServices();
    WireSocialServer();
}

void App::Boot() {
    Scene::Load(kBootScene);
}

bool App::IsBooting() const {
    // Boot only asks for the scene, so until one is loaded the name is empty.
    return Scene::Name().empty() || Scene::Name() == kBootScene;
}

}  // namespace vireo
