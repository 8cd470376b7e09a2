/*
 * Each logging method picks a LineKind and passes it to Write, which sends the bare message to the
 * log at that kind's level and, in debug mode, a dated and decorated copy to the event bus.
 */
#include "core/base/DebugMgr.h"

#include "core/base/EventManager.h"
#include "engine/time/DateTime.h"

namespace vireo {
namespace {

/// The overlay sorts lines by single characters of these formats, so their prefixes must keep their lengths.
struct LineKind {
    Log::Level level;
    // {0} receives the date and time, {1} the message.
    const char* mirrored;
};
constexpr LineKind kPlain{Log::Level::Info, "[Log]{0}{1}"};
constexpr LineKind kWarning{Log::Level::Warning, "<color=yellow>[Warning]{0}{1}</color>"};
constexpr LineKind kError{Log::Level::Error, "<color=red>[Error]{0}{1}</color>"};
// Shares the log level of kError; only the overlay's prefix tells the two apart.
constexpr LineKind kException{Log::Level::Error, "<color=red>[Exception]{0}{1}</color>"};
constexpr LineKind kPass{Log::Level::Info, "<color=#7CFC00>[Pass]{0}{1}</color>"};

void Write(LineKind kind, std::string_view message, const Ref<Object>& context) {
    // The context's path is added here only, so the overlay's line does not show it.
    Log::Write(kind.level, context ? fmt::format("{} ({})", message, context->Path()) : std::string(message));
    if (!DebugMgr::isDebugMode) return;
    // The format is chosen at run time, so fmt cannot check it when compiling; a malformed one
    // would throw here. Braces inside the message do no harm, because it is passed as an argument.
    Trigger(Event::DebugAddLog, fmt::format(fmt::runtime(kind.mirrored), DateTime::Now().ToString(), message));
}

}  // namespace

void DebugMgr::Log(std::string_view message, const Ref<Object>& context) {
    Write(kPlain, message, context);
}

void DebugMgr::LogWarning(std::string_view message, const Ref<Object>& context) {
    Write(kWarning, message, context);
}

void DebugMgr::LogError(std::string_view message, const Ref<Object>& context) {
    Write(kError, message, context);
}

void DebugMgr::LogException(const std::exception& exception, const Ref<Object>& context) {
    Write(kException, exception.what(), context);
}

void DebugMgr::LogPass(std::string_view message) {
    Write(kPass, message, {});
}

}  // namespace vireo
