#pragma once

#include <exception>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace vireo {

/// Writes to the log and mirrors the line, dated and coloured, to the on-screen overlay (`Event::DebugAddLog`).
/// A `context` is named in the log.
class DebugMgr {
public:
    static constexpr bool isDebugMode = true;

    static void Log(std::string_view message, const Ref<Object>& context = {});
    static void LogWarning(std::string_view message, const Ref<Object>& context = {});
    static void LogError(std::string_view message, const Ref<Object>& context = {});
    static void LogException(const std::exception& exception, const Ref<Object>& context = {});
    static void LogPass(std::string_view message);
    /// Checks nothing, in any build.
    static void Assert(bool /*condition*/, std::string_view /*message*/, const Ref<Object>& /*context*/ = {}) {}
};

/// Plain log lines behind one switch.
class LogUtils {
public:
    static constexpr bool isDebug = true;

    static void Log(std::string_view text) { LogFormat("{}", text); }
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        if (isDebug) Log::Info(format, std::forward<Args>(args)...);
    }
};

}  // namespace vireo
