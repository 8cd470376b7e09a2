#pragma once

#include "drive/Driver.h"

namespace vireo::bot {

/// The board stopped answering. That is a fault of the game, never of the bot.
struct Stall : Error {
    using Error::Error;
};

struct Outcome {
    bool won = false;
    int movesMade = 0;
};

/// Plays the open level with the pointer, following its tutorial, until it is won and the win saved, or it is out of
/// moves, where the banner comes before the offer of more: a loss is saved only once the player refuses that.
Outcome PlayLevel(Driver& driver);
/// Sits through the bonus phase of a won level, up to the win screen.
void AwaitWinScreen(Driver& driver);

}  // namespace vireo::bot
