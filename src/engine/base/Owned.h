#pragma once

#include <memory>

namespace vireo {

/// Owns something of a C library: `Owned<SDL_Surface, SDL_FreeSurface>`.
template <auto kFree>
struct FreeWith {
    void operator()(auto* resource) const { kFree(resource); }
};
template <class T, auto kFree>
using Owned = std::unique_ptr<T, FreeWith<kFree>>;

}  // namespace vireo
