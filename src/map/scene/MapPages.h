#pragma once

namespace vireo {

/// From left to right.
enum class MapPage { Area, Leaderboard, Main, Team, Settings };

/// The first page holds two things.
enum class AreaTab { Shop, Album };

/// These do nothing outside the map.
void TurnToPage(MapPage page);
void TurnToTab(AreaTab tab);
/// The tab's red dot. The page's button in the bottom bar shows one while either tab does.
void ShowTabDot(AreaTab tab, bool shown);

}  // namespace vireo
