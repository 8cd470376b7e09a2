/*
 * Finds a named text by trying the app's overrides first and then files, place by place and ending
 * by ending. Exists and ReadText share that search, while List merges the names from all the
 * places with the overrides. Files are looked up afresh at each call, so one added later is found.
 */
#include "engine/io/Resources.h"

#include <set>

#include "engine/base/AppLocal.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

namespace vireo::Resources {
namespace {

// WithoutEnding relies on the empty ending: it matches every name, so the search there always
// succeeds. It must stay last, or it would match before the others.
constexpr std::string_view kEndings[] = {".json", ".txt", ".csv", ".tsv", ""};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Overrides : std::map<std::string, std::string, std::less<>> {};

// Null means no override, so an overriding text that is empty still counts. The name must match
// exactly, ending included.
const std::string* FindOverride(std::string_view name) {
    const Overrides* overrides = ExistingAppLocal<Overrides>();
    if (!overrides) return nullptr;
    const auto found = overrides->find(name);
    return found == overrides->end() ? nullptr : &found->second;
}

/// Where `name` may be, in the order of search.
vireo::List<std::string> Places(std::string_view name) {
    if (name.find("..") != name.npos) throw Error("\"{}\" is not the name of a resource", name);
    vireo::List<std::string> places;
    if (DataFolder::IsOpen()) places.push_back(DataFolder::Path(fmt::format("Resources/{}", name)));
    places.push_back(fmt::format("{}/tables/{}", Root(), name));
    places.push_back(fmt::format("{}/{}", Root(), name));
    return places;
}

// All endings are tried in one place before the next, so a .csv in the data folder wins over a
// .json in tables. Folders are skipped because the empty ending can match one.
std::optional<std::string> FindFile(std::string_view name) {
    for (const std::string& place : Places(name)) {
        for (const std::string_view ending : kEndings) {
            std::string path = place + std::string(ending);
            if (Files::Exists(path) && !Files::IsFolder(path)) return path;
        }
    }
    return std::nullopt;
}

// "map7.json" has 9 characters and loses 5, giving "map7"; "map7.dat" stays whole.
std::string WithoutEnding(const std::string& file) {
    const auto* ending = std::ranges::find_if(kEndings, [&](std::string_view end) { return file.ends_with(end); });
    return file.substr(0, file.size() - ending->size());
}

std::string ReadWhole(std::string_view name) {
    if (const std::string* text = FindOverride(name)) return *text;
    if (const auto path = FindFile(name)) return Files::Read(*path);
    throw Error("there is no resource \"{}\"", name);
}

}  // namespace

std::string Root() {
    static const std::string kRoot = Files::FolderOf(Files::ExecutableFolder()) + "/assets";
    return kRoot;
}

bool Exists(std::string_view name) {
    return FindOverride(name) || FindFile(name);
}

std::string ReadText(std::string_view name) {
    std::string text = ReadWhole(name);
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

vireo::List<std::string> List(std::string_view folder) {
    // The set sorts the names and lists one found in several places once.
    std::set<std::string> names;
    for (const std::string& place : Places(folder)) {
        for (const std::string& file : Files::List(place)) {
            if (!Files::IsFolder(fmt::format("{}/{}", place, file))) names.insert(WithoutEnding(file));
        }
    }
    if (const Overrides* overrides = ExistingAppLocal<Overrides>()) {
        for (const auto& [name, text] : *overrides) {
            // Skips the folder and its slash: for "maps", "maps/map7" is cut at 5, giving "map7".
            if (Files::FolderOf(name) == folder) names.insert(name.substr(folder.size() + 1));
        }
    }
    return {names.begin(), names.end()};
}

// A second call with the same name replaces the earlier text.
void Override(std::string_view name, std::string text) {
    AppLocal<Overrides>()[std::string(name)] = std::move(text);
}

}  // namespace vireo::Resources
