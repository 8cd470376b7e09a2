#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Containers.h"

namespace vireo {

std::string_view Trim(std::string_view text);
/// Keeps empty fields: "a,,b" has three.
List<std::string> Split(std::string_view text, char separator);
/// Splits at white space and commas, dropping empty fields.
List<std::string> SplitWords(std::string_view text);
std::string Join(const List<std::string>& words, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// A count and its noun, singular for one and plural otherwise: "1 Level", "2 Levels", "0 days", "3,000 coins".
std::string Counted(int64_t count, std::string_view one, std::string_view many);

/// A count as the player reads it, grouped by thousands: "1,002", "-25,000".
std::string FormatCount(int64_t number);
/// How far a count has come towards its goal, both grouped: "1,250/3,000".
std::string FormatProgress(int64_t count, int64_t goal);

/// The whole text, but for surrounding white space, must be the number.
std::optional<int> TryParseInt(std::string_view text);
/// These throw where the text is no number.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// Decodes UTF-8; a bad byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace vireo
