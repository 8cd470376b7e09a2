#pragma once

// What must be true of the running game at any moment. Each check throws what it finds.

namespace vireo::soak {

/// No coins, lives, keys or boosters below zero.
void CheckWallet();
/// No negative count or countdown, "nan" or unfilled "{0}" on the screen.
void CheckTexts();
/// No popup is open twice: each copy could give its reward.
void CheckPopups();
/// For a map with nothing in front of it: game time runs, and no hidden popup holds the others up.
bool IsMapIdle();
/// Loads every save that the game declares. One that is unreadable logs an error.
void LoadEverySave();

}  // namespace vireo::soak
