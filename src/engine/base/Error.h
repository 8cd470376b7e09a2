#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace vireo {

/// What the game throws. It ends the one callback that threw, is logged, and the frame goes on.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

[[noreturn]] void ThrowBadIndex(long index, long count);

/// Logs the exception being handled as an error.
void LogCurrentException();

/// Runs a callback; false when it threw.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        LogCurrentException();
        return false;
    }
}

}  // namespace vireo
