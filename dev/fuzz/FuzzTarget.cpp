/*
 * Picks a fuzz target by name and splits labelled inputs.
 */
#include "fuzz/FuzzTarget.h"

namespace vireo::fuzz {

std::unique_ptr<Target> Target::Make(std::string_view name) {
    if (name == "save") return MakeSaveTarget();
    if (name == "table") return MakeTableTarget();
    if (name == "level") return MakeLevelTarget();
    if (name == "reply") return MakeReplyTarget();
    throw Error("there is no fuzz target \"{}\"", name);
}

// Both are views into `input`, which must outlive them. Without a line break all of it is the
// label: for "ab", min(3, 2) starts the body at the end, so it is empty, where 3 would make
// `substr` throw.
Labelled::Labelled(std::string_view input)
    : label(input.substr(0, input.find('\n'))), body(input.substr(std::min(label.size() + 1, input.size()))) {}

}  // namespace vireo::fuzz
