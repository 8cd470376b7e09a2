/*
 * Keeps the single app scope and the list of functions that delete its values, which run last to
 * first when it ends.
 */
#include "engine/base/AppLocal.h"

#include <vector>

#include "engine/base/Error.h"

namespace vireo {
namespace {

bool scopeExists = false;
std::vector<void (*)()> drops;

}  // namespace

AppScope::AppScope() {
    if (scopeExists) throw Error("an app is already running in this process");
    scopeExists = true;
}

AppScope::~AppScope() {
    while (!drops.empty()) {
        const auto drop = drops.back();
        // Removed before it runs, so a value made during a drop is added to the list and dropped
        // in turn.
        drops.pop_back();
        drop();
    }
    scopeExists = false;
}

void AppScope::Require() {
    if (!scopeExists) throw Error("no app is running");
}

void AppScope::AtEnd(void (*drop)()) {
    drops.push_back(drop);
}

}  // namespace vireo
