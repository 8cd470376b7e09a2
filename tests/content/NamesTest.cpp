// Whatever the code names outright must exist, even on a path that no other test takes.

#include <set>

#include "engine/anim/rig/Rig.h"
#include "engine/assets/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/io/Resources.h"
#include "support/EngineTest.h"

namespace vireo {
namespace {

/// The texts that are the whole first argument in calls of `function`, with or without template arguments.
List<std::string> FirstArguments(std::string_view code, std::string_view function) {
    List<std::string> names;
    // The search starts at index 1 and moves on by one, so there is always a character before the
    // match to look at.
    for (size_t at = 0; (at = code.find(function, at + 1)) != code.npos;) {
        // Passes a match inside a longer name. A function such as "->Play" begins with a sign, so
        // whatever stands before it is fine.
        if (std::isalnum(function[0]) && std::isalnum(code[at - 1])) continue;
        std::string_view rest = code.substr(at + function.size());
        if (rest.starts_with('<')) rest.remove_prefix(rest.find('>') + 1);
        // The bracket must follow at once, which also keeps PlaySound from matching a call of
        // PlaySoundAndHit.
        if (!rest.starts_with("(\"")) continue;
        const size_t end = rest.find('"', 2);
        // After the closing quote a comma or bracket must come; in a call like f("a" + b) the
        // string is just part of a name and is passed. For ("ab") the quote is at 4, which leaves
        // 2 characters.
        if (rest[end + 1] == ',' || rest[end + 1] == ')') names.emplace_back(rest.substr(2, end - 2));
    }
    return names;
}

using Names = EngineTest;

TEST_F(Names, EverySpriteSoundClipTableAndTemplateInTheCodeExists) {
    // A call does not tell which rig it plays on, so the clips of all rigs are pooled and a name
    // passes if one of them has it.
    std::set<std::string> clips;
    for (const std::string& rig : Rig::Names()) {
        for (const Rig::Clip& clip : Rig::Load(rig).clips) clips.insert(clip.name);
    }
    // Functions that take the same sort of name share one test of existence. EffAction is given
    // its name without the "effect/" folder.
    const std::pair<List<const char*>, std::function<bool(const std::string&)>> kinds[] = {
        {{"Instantiate", "OpenOver"}, Templates::Exists},
        {{"EffAction"}, [](const std::string& name) { return Templates::Exists("effect/" + name); }},
        {{"PlaySound", "PlaySoundAndHit"}, Audio::Exists},
        {{"SetSprite", "Sprite::Load"}, [](const std::string& name) { return bool(Sprite::Find(name)); }},
        {{"->Play", "->Queue"}, [&](const std::string& name) { return clips.contains(name); }},
        {{"LoadTable", "ReadText"}, Resources::Exists},
    };

    const std::map<std::string, std::string> sources = ReadFolder(TestFile("../src"));
    for (const auto& [functions, exists] : kinds) {
        int checked = 0;
        for (const auto& [path, code] : sources) {
            for (const char* function : functions) {
                for (const std::string& name : FirstArguments(code, function)) {
                    EXPECT_TRUE(exists(name)) << path << ": " << function << " \"" << name << '"';
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 0) << "no call of " << functions[0] << " was found: has it been renamed?";
    }
}

TEST_F(Names, EverySpriteThatATableNamesExists) {
    std::set<std::string> folders;
    // "target/12" gives "target".
    for (const Sprite& sprite : Sprite::All("")) folders.insert(sprite.Name().substr(0, sprite.Name().find('/')));

    // A sprite's name in a table is a whole cell or string: a first-level folder of the sprites, a slash and the rest.
    const std::map<std::string, std::string> tables = ReadFolder(TestFile("../assets/tables"));
    // The cast matters because isalnum is undefined for negative values, which bytes beyond ASCII
    // may have as plain chars.
    const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/'; };
    int checked = 0;
    for (const auto& [path, text] : tables) {
        for (size_t start = 0; start < text.size(); ++start) {
            // A word is tried from its first character and not again from its middle, as
            // "arget/12" would be.
            if (start > 0 && isNamePart(text[start - 1])) continue;
            size_t end = start;
            while (end < text.size() && isNamePart(text[end])) ++end;
            const std::string word = text.substr(start, end - start);
            const size_t slash = word.find('/');
            // Other words with a slash, such as "and/or", are passed because no sprite folder has
            // that name.
            if (slash == word.npos || !folders.contains(word.substr(0, slash))) continue;
            EXPECT_TRUE(Sprite::Find(word)) << path << ": \"" << word << '"';
            ++checked;
        }
    }
    // Guards against a scan that finds next to nothing and so passes.
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace vireo
