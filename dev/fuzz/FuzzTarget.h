#pragma once

#include <memory>
#include <string>

#include "engine/base/Random.h"
#include "engine/io/Json.h"

namespace vireo::fuzz {

/// One way in which outside bytes reach the game. It may run an app of its own, so none may be running.
class Target {
public:
    virtual ~Target() = default;

    /// "save", "table", "level" or "reply".
    static std::unique_ptr<Target> Make(std::string_view name);

    /// Sound inputs to start from.
    virtual List<std::string> Seeds() = 0;
    /// False when the game turned down some of the input, as it should a damaged one. Throws when it has found a fault.
    virtual bool Run(std::string_view input) = 0;
    /// A variant that is still well formed, which changing bytes seldom gives; empty to have bytes changed after all.
    virtual std::string Mutate(std::string_view /*input*/, RandomSource&) { return ""; }
};

std::unique_ptr<Target> MakeSaveTarget();
std::unique_ptr<Target> MakeTableTarget();
std::unique_ptr<Target> MakeLevelTarget();
std::unique_ptr<Target> MakeReplyTarget();

/// An input whose first line says what the rest is meant for.
struct Labelled {
    explicit Labelled(std::string_view input);

    std::string_view label, body;
};

/// Whether `read` went through. The game's own `Error` is a refusal; any other exception is a fault, and passes.
template <class Function>
bool Accepts(Function&& read) {
    try {
        read();
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// Nothing when the text is no JSON.
std::optional<Json> TryParse(std::string_view text);
/// A copy with one value changed, removed or repeated.
Json MutateJson(const Json& json, RandomSource& random);

}  // namespace vireo::fuzz
