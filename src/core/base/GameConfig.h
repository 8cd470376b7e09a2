#pragma once

namespace vireo {

/// The levels at which features open.
namespace GameConfig {
/// Past it the game is in champion mode and replays random levels.
inline constexpr int MaxLevel = 5000;
inline constexpr int OpenWinLevel = 32;
inline constexpr int OpenBooksLevel = 24;
inline constexpr int OpenVireoPass = 40;
inline constexpr int FreeCoinLevel = 13;
inline constexpr int CirclePack = 45;
inline constexpr int CarnieReward = 33;
}  // namespace GameConfig

/// The canvas that screens are designed for.
namespace ConfigData {
inline constexpr float designWidth = 720;
inline constexpr float designHeight = 1440;
inline constexpr float designScale = 2;
}  // namespace ConfigData

}  // namespace vireo
