#pragma once

// What must be true of the running game at any moment. Each check throws what it finds.

namespace vireo::soak {

/// No coins, lives, keys or boosters below zero.
void CheckWallet();
/// No negative count or countdown, "nan" or unfilled "{0}" on the screen.
void CheckTexts();
/// Loads every save that the game declares. One that is unreadable logs an error.
void LoadEverySave();

}  // namespace vireo::soak
