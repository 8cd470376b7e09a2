#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/AppLocal.h"
#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

namespace vireo {

/// The message of what `action` throws; empty when it does not.
template <class Function>
std::string ErrorOf(Function action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

inline testing::AssertionResult Mentions(const std::string& text, std::string_view part) {
    return testing::AssertionResult(text.find(part) != text.npos) << '"' << text << "\" against \"" << part << '"';
}

/// An app of nothing but a data folder. Errors that a test does not take fail it.
class IoTest : public testing::Test {
protected:
    IoTest() {
        Log::SetConsoleLevel(Log::Level::Off);
        Relaunch();
    }
    ~IoTest() override {
        EXPECT_EQ(TakeErrors(), "");
        Log::SetConsoleLevel(Log::Level::Warning);
    }

    /// Ends the app as a kill would and launches another on the same folder.
    void Relaunch() { Relaunch(DataFolder::Keeping::Durable, Disk::System()); }
    void Relaunch(DataFolder::Keeping keeping, Disk& disk) {
        m_app.reset();
        m_app.emplace();
        DataFolder::Open(m_folder.Path(), keeping, disk);
    }
    /// Ends the app as a kill would, till the next `Relaunch`.
    void Kill() { m_app.reset(); }
    std::string TakeErrors() { return std::exchange(m_errors, ""); }
    std::string TakeWarnings() { return std::exchange(m_warnings, ""); }

    TempFolder m_folder;

private:
    std::string m_errors, m_warnings;
    Log::Watcher m_watcher{[this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) m_errors += line;
        if (level == Log::Level::Warning) (m_warnings += line) += '\n';
    }};
    std::optional<AppScope> m_app;
};

}  // namespace vireo
