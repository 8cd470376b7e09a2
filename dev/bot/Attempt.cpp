/*
 * Plays one level in a driver of its own and turns the ending into fields, exceptions included. A
 * stall while awaiting the win screen makes a won level Stalled, since the result is set after
 * that wait.
 */
#include "bot/Attempt.h"

#include "bot/Bot.h"
#include "drive/BoardPlay.h"
#include "engine/io/Resources.h"

namespace vireo::bot {

void Attempt::Play() try {
    Driver driver({.seed = seed});
    driver.LaunchBare();
    if (map) Resources::Override(fmt::format("maps/map{}", level), ToJson(*map));
    EnterLevel(driver, level);
    const Outcome outcome = PlayLevel(driver);
    if (outcome.won && throughBonusPhase) AwaitWinScreen(driver);
    result = outcome.won ? Result::Won : Result::Lost;
    movesMade = outcome.movesMade;
} catch (const std::exception& error) {
    result = dynamic_cast<const Stall*>(&error) ? Result::Stalled : Result::Failed;
    fault = fmt::format("level {}, seed {}: {}", level, seed, error.what());
}

}  // namespace vireo::bot
