/*
 * Turns the resource names under "guide" into the sorted list of tutorial levels that the test
 * panel steps through. Names without a level number are logged and left out.
 */
#include "tools/TutorialLevels.h"

#include <cctype>

#include "board/level/Footprints.h"
#include "core/base/DebugMgr.h"
#include "core/base/Global.h"
#include "engine/io/Resources.h"

namespace vireo {
namespace {

/// N of "levelN", in any letter case.
std::optional<int> LevelNamed(std::string_view name) {
    constexpr std::string_view kPrefix = "level";
    // Takes an unsigned char because std::tolower is undefined for the negative values that a
    // plain char may have.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // A name shorter than the prefix differs in length and ends here, so the substr below cannot
    // start past its end.
    if (!std::ranges::equal(name.substr(0, kPrefix.size()), kPrefix, {}, lower)) return std::nullopt;
    return ParseCount(name.substr(kPrefix.size()));
}

}  // namespace

void InitPlayActiveLevel() {
    const List<std::string> names = Resources::List("guide");
    // Returns before the clear, so an empty folder leaves the earlier list as it was.
    if (names.empty()) return DebugMgr::LogError("Resources/guide目录下没有找到任何 GuideConfig 资源");

    List<std::pair<int, std::string>> levels;
    for (const std::string& name : names) {
        if (const auto level = LevelNamed(name)) {
            levels.emplace_back(*level, name);
        } else {
            DebugMgr::Log("这不是关卡资源: " + name);
        }
    }
    // Pairs sort by number first, so level 2 comes before level 10, which sorting by name would
    // reverse.
    std::ranges::sort(levels);
    DebugMgr::Log(fmt::format("在Resources/guide目录下找到 {} 个关卡:", levels.Count()));
    Global().levelNumList.clear();
    for (const auto& [level, name] : levels) {
        Global().levelNumList.push_back(level);
        DebugMgr::Log(fmt::format("关卡 {}: {}", level, name));
    }
}

}  // namespace vireo
