#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "standins/social/Protocol.h"

namespace vireo::social {

/// `utf8` in its composed form (NFC), the one in which every text that others read is kept. `utf8` is valid UTF-8.
std::string Composed(std::string_view utf8);

/// Why a text that others read cannot stand, if it cannot: it holds a character that could pass it off as another
/// text (a control, newlines among them, an invisible one, or one that turns the direction of what follows; the glue
/// of an emoji only stands inside a sequence that Unicode lists), one that has no meaning everywhere (private,
/// unassigned or never to be assigned), or a letter under a pile of marks, or it is made of marks alone or of blanks
/// alone. `subject` begins the reason, as in "A message". `utf8` is valid UTF-8.
std::optional<std::string> FaultOfText(std::string_view utf8, std::string_view subject);

/// The same for a name that a player chose for themselves or a team, which may not be blank either.
std::optional<std::string> FaultOfName(std::string_view utf8);

/// `utf8` with each run of blanks inside it, of whatever width, as one plain space, and none at either end: the form in
/// which a name is kept. `utf8` is valid UTF-8.
std::string Spaced(std::string_view utf8);

/// What two team names that look alike have in common: their compatible form (NFKC, small capitals read as their
/// letters, a Cyrillic small letter as its capital) with what draws as nothing and every blank left out, then its
/// confusable skeleton with small capitals read as their letters and case folded, and letters that pass for others
/// ("vv", "5") read as those.
std::string NameKey(std::string_view utf8);

/// A text member of a request that others will read, composed. One out of `length`, or with a fault, rejects the
/// request with `status`; the reason is one for the player to read.
std::string ReadText(const Body& body, const char* member, Range length, std::string_view subject,
                     Status status = Status::BadRequest);

/// The same for a name, with the reasons of `FaultOfName`, kept `Spaced`.
std::string ReadName(const Body& body, const char* member, Range length, Status status = Status::BadRequest);

/// A member that names something of the game, such as a logo: ASCII letters, digits and underscores.
std::string ReadKey(const Body& body, const char* member, Range length);

}  // namespace vireo::social
