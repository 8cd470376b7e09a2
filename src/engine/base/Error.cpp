/*
 * Throws the engine's index error, and logs the exception in flight by rethrowing it to learn what
 * it carries.
 */
#include "engine/base/Error.h"

#include "engine/base/Log.h"

namespace vireo {

void ThrowBadIndex(long index, long count) {
    throw Error("index {} is outside a list of {}", index, count);
}

void LogCurrentException() {
    try {
        // Needs an exception being handled, as in `Guarded`; with none, a bare rethrow ends the
        // program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    } catch (...) {
        Log::Error("unknown exception");
    }
}

}  // namespace vireo
