#pragma once

namespace vireo::fuzz {

/// The basic blocks of instrumented code that have run so far; a few too few, since two may share a counter.
int CountReachedBlocks();

}  // namespace vireo::fuzz
