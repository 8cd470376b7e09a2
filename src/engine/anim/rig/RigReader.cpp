/*
 * Parses every XML file of rigs and motions into one library, then builds a rig the first time it
 * is asked for and keeps it. A build starts from a single root bone, follows the chain of `like`
 * down to the original, and lays each derived rig's attributes, bones and clips over what is
 * already there. Clips turn bone names into indexes as they are read, so a bone has to be read
 * before a clip that names it. Errors thrown while an element is read gain its file and line on
 * the way out.
 */
#include <pugixml.hpp>

#include "engine/anim/rig/Rig.h"
#include "engine/base/AppLocal.h"
#include "engine/base/Strings.h"
#include "engine/io/Resources.h"

namespace vireo {
namespace {

constexpr std::string_view kFolder = "animations";
constexpr std::string_view kItem = "{item}";
/// Of `like` chains and of bones within bones.
constexpr int kDeepest = 32;

// Elements keep pointers to this and nodes into its document, so it must stay at one address once
// parsed.
struct SourceFile {
    std::string name;
    std::string text;
    pugi::xml_document document;

    std::string PlaceOf(ptrdiff_t offset) const {
        const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
        return fmt::format("{}:{}", name, std::count(text.begin(), end, '\n') + 1);
    }
};

/// An error that already names its file and line.
struct PlacedError : Error {
    using Error::Error;
};

// A light handle that is copied freely; the file and its document must outlive it.
struct Element {
    const SourceFile* file = nullptr;
    pugi::xml_node node;

    std::string_view Tag() const { return node.name(); }
    // An absent attribute reads as empty text, so callers cannot tell it from one written as "".
    std::string_view operator[](const char* attribute) const { return node.attribute(attribute).value(); }
    // Text between tags is a node too. It arrives here with an empty tag, which the readers of
    // rigs, bones and clips reject as unknown.
    List<Element> Children() const {
        List<Element> children;
        for (const pugi::xml_node child : node.children()) children.push_back({file, child});
        return children;
    }
    /// Whatever `read` throws is reported at this element.
    void Read(const std::function<void()>& read) const {
        try {
            read();
        } catch (const PlacedError&) {
            // Reads are nested, so the innermost element has already named its place; adding the
            // outer ones would bury it.
            throw;
        } catch (const Error& error) {
            throw PlacedError("{}: {}", file->PlaceOf(node.offset_debug()), error.what());
        }
    }
};

struct Definition {
    Element element;
    /// What "{item}" stands for, in a family.
    std::string item;
};
using Definitions = std::map<std::string, Definition, std::less<>>;

const Definition& Lookup(const Definitions& definitions, std::string_view kind, std::string_view name) {
    const auto found = definitions.find(name);
    if (found == definitions.end()) throw Error("there is no {} \"{}\"", kind, name);
    return found->second;
}

/// All files, parsed; a rig is built, and its sprites are looked up, when it is first asked for.
struct RigLibrary {
    // A deque, because adding at its end leaves the earlier files where they are, and every
    // Element points to one.
    std::deque<SourceFile> files;
    Definitions rigs, motions;
    // Rig::Load hands out references into this map, which stay valid while other rigs are added,
    // as long as none is erased.
    std::map<std::string, Rig, std::less<>> built;

    RigLibrary() {
        for (const std::string& file : Resources::List(kFolder)) {
            const std::string path = fmt::format("{}/{}", kFolder, file);
            if (path.ends_with(".xml")) Add(path, Resources::ReadText(path));
        }
    }

    void Add(std::string name, std::string text) {
        SourceFile& file = files.emplace_back();
        file.name = std::move(name);
        file.text = std::move(text);
        // load_buffer parses a copy of its own, so `text` stays as written and PlaceOf can still
        // count its lines.
        const pugi::xml_parse_result result = file.document.load_buffer(file.text.data(), file.text.size());
        if (!result) throw Error("{}: {}", file.PlaceOf(result.offset), result.description());
        const Element root{&file, file.document.document_element()};
        if (root.Tag() != "rigs") throw Error("{}: the root must be <rigs>", file.name);
        for (const Element& element : root.Children()) element.Read([&] { Define(element); });
    }

    // With each="red blue" and the name "{item}_bird", one element defines "red_bird" and
    // "blue_bird". Both share the element and differ in the item they remember.
    void Define(const Element& element) {
        if (element.Tag() != "rig" && element.Tag() != "motion") throw Error("unknown tag <{}>", element.Tag());
        Definitions& definitions = element.Tag() == "rig" ? rigs : motions;
        List<std::string> items = SplitWords(element["each"]);
        // Without `each`, one empty item makes the loop below run once.
        if (items.empty()) items.emplace_back();
        for (const std::string& item : items) {
            const std::string name = Replace(element["name"], kItem, item);
            if (name.empty()) throw Error("<{}> needs a name", element.Tag());
            // The maps span all files, so a name used in one file is refused in another. Rigs and
            // motions have separate maps and may share a name.
            if (!definitions.emplace(name, Definition{element, item}).second)
                throw Error("\"{}\" is defined twice", name);
        }
    }
};

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

// Good for one Build, which moves the finished rig out.
class RigBuilder {
public:
    explicit RigBuilder(const RigLibrary& library) : m_library(library) {}

    Rig Build(std::string_view name) {
        m_rig.name = name;
        // The root must be bone 0 before anything is read: a rig's own attributes go to that
        // index, and keys without a bone look for the name "root".
        m_rig.bones.emplace_back().name = "root";
        ReadRig(name, 0);
        for (int bone = 0; bone < m_rig.bones.Count(); ++bone) m_rig.drawOrder.push_back(bone);
        // Stable, so bones with equal z keep the order in which they were added. Bones with z 0,
        // 1, 0 are drawn as 0, 2, 1.
        std::ranges::stable_sort(m_rig.drawOrder, {}, [this](int bone) { return m_rig.bones[bone].z; });
        return std::move(m_rig);
    }

private:
    using Swaps = List<std::pair<std::string, std::string>>;

    void ReadRig(std::string_view name, int depth) {
        if (depth > kDeepest) throw Error("\"{}\" is derived from itself", name);
        const Definition& definition = Lookup(m_library.rigs, "rig", name);
        const Element& element = definition.element;
        element.Read([&] {
            // A rig's swaps change what it inherits, not what it writes itself, so they hold
            // during the recursion and are taken back before its own attributes are read. Swaps
            // from rigs derived from this one stay in force throughout.
            const Swaps outer = m_swaps;
            for (const std::string& swap : SplitWords(Replace(element["swap"], kItem, definition.item))) AddSwap(swap);
            if (!element["like"].empty()) ReadRig(Replace(element["like"], kItem, definition.item), depth + 1);
            m_swaps = outer;
            // Set after the recursion, which leaves the original's item behind.
            m_item = definition.item;
            ReadBoneAttributes(element, 0, {"name", "like", "swap", "each"});
            // Children are read in written order. Bones are only ever appended, so the indexes in
            // inherited clips stay right when a derived rig adds more.
            for (const Element& child : element.Children())
                child.Read([&] { child.Tag() == "clip" ? ReadClip(child) : ReadBone(child, 0, 0); });
        });
    }

    /// The swaps nearest to the original apply first.
    void AddSwap(std::string_view text) {
        const auto sides = Split(text, '=');
        if (sides.Count() != 2 || sides[0].empty()) throw Error("\"{}\" is not old=new", text);
        // Inserting at the front puts an original's swaps before those of the rigs derived from
        // it. If B swaps red=blue and C, like B, swaps blue=green, a "red" that B inherits becomes
        // blue and then green in C.
        m_swaps.Insert(0, {sides[0], sides[1]});
    }

    // The item is filled in first, so swaps see the finished text. Each swap works on the result
    // of the one before, and attributes other than sprite and color are left alone.
    std::string TextOf(pugi::xml_attribute attribute) const {
        std::string text = Replace(attribute.value(), kItem, m_item);
        if (IsOneOf(attribute.name(), {"sprite", "color"}))
            for (const auto& [from, to] : m_swaps) text = Replace(text, from, to);
        return text;
    }

    /// A name that exists already changes that bone.
    void ReadBone(const Element& element, int parent, int depth) {
        if (element.Tag() != "bone") throw Error("unknown tag <{}>", element.Tag());
        if (depth > kDeepest) throw Error("the bones are nested too deeply");
        // The search covers the whole rig, not just this parent. A bone found elsewhere keeps its
        // old parent, and a bone without a name is always new.
        int index = element["name"].empty() ? -1 : m_rig.FindBone(element["name"]);
        if (index < 0) {
            // Appending gives a child a higher index than its parent, which is the order that
            // Bone::parent promises.
            index = m_rig.bones.Count();
            m_rig.bones.emplace_back().name = element["name"];
            m_rig.bones[index].parent = parent;
            // Copied once, at creation: a child of a bone with z 3 starts at 3, but a later change
            // of the parent's z does not reach it.
            m_rig.bones[index].z = m_rig.bones[parent].z;
        }
        ReadBoneAttributes(element, index, {"name"});
        for (const Element& child : element.Children()) child.Read([&] { ReadBone(child, index, depth + 1); });
    }

    void ReadBoneAttributes(const Element& element, int index, std::initializer_list<std::string_view> others) {
        // This reference holds because no bone is added while attributes are read. Attributes that
        // are not given leave the inherited values as they are.
        Rig::Bone& bone = m_rig.bones[index];
        Rig::Pose& rest = bone.rest;
        // The markup says hidden where the pose says visible, so a local takes the parsed value
        // and is turned round again at the end. Starting from the current state keeps an inherited
        // hidden bone hidden.
        bool hidden = !rest.visible;
        FieldList fields;
        fields.Add("at, rotation, scale, color, alpha, hidden, size, pivot, additive, z", rest.at, rest.rotation,
                   rest.scale, rest.color, rest.color.a, hidden, bone.size, bone.pivot, bone.additive, bone.z);
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            if (IsOneOf(attribute.name(), {"sprite"})) {
                // Uses the same parser as a track's sprite keys; the value at time 0 becomes the
                // rest sprite.
                rest.sprite = Keyframes<Sprite>(TextOf(attribute)).At(0, {});
            } else if (!IsOneOf(attribute.name(), others)) {
                Set(fields, attribute);
            }
        }
        rest.visible = !hidden;
    }

    void ReadClip(const Element& element) {
        Rig::Clip clip;
        // Copies a clip that has been read already, inherited ones included. What follows adds
        // tracks after the copied ones.
        if (!element["like"].empty()) clip = m_rig.ClipNamed(element["like"]);
        AddSwitches(clip, element["show"], "true");
        AddSwitches(clip, element["hide"], "false");
        // The clip element is itself a key, so keys written on it go to the bones it names or to
        // the root.
        ReadKey(element, clip, {"name", "like", "length", "show", "hide"});
        for (const Element& child : element.Children()) {
            child.Read([&] {
                if (child.Tag() != "key") throw Error("unknown tag <{}>", child.Tag());
                ReadKey(child, clip, {});
            });
        }
        // A given length replaces the copied one. Without it, the copied length is the least that
        // NaturalLength returns.
        clip.length = element["length"].empty() ? NaturalLength(clip) : ParseFloat(element["length"]);
        // Written as a negation so that a NaN is refused as well.
        if (!(clip.length > 0)) throw Error("a clip's length must be above 0");

        const auto names = SplitWords(element["name"]);
        if (names.empty()) throw Error("<clip> needs a name");
        for (const std::string& name : names) {
            // A later clip replaces one of the same name. Since `clip` is a copy by now, a clip
            // may be `like` its own name and so extend the inherited one.
            std::erase_if(m_rig.clips, [&](const Rig::Clip& old) { return old.name == name; });
            m_rig.clips.emplace_back(clip).name = name;
        }
    }

    // The longest track decides: keys of 0.5 seconds after a delay of 0.2 need 0.7. A repeating
    // track does not count its delay, and a clip in which nothing has a length lasts 1 second.
    static float NaturalLength(const Rig::Clip& clip) {
        float length = clip.length;
        for (const Rig::Track& track : clip.tracks)
            length = std::max(length, track.OwnLength() + (track.repeat ? 0 : track.delay));
        return length > 0 ? length : 1;
    }

    void AddSwitches(Rig::Clip& clip, std::string_view bones, std::string_view state) const {
        for (const std::string& bone : SplitWords(bones)) {
            Rig::Track& track = clip.tracks.emplace_back();
            track.bone = m_rig.BoneNamed(bone);
            track.visible = Keyframes<bool>(state);
        }
    }

    /// One track for each of the bones that the element names.
    void ReadKey(const Element& element, Rig::Clip& clip, std::initializer_list<std::string_view> others) const {
        const auto bones = SplitWords(element["bone"].empty() ? "root" : element["bone"]);
        const float stagger = element["stagger"].empty() ? 0 : ParseFloat(element["stagger"]);
        Rig::Track track;
        if (!element["motion"].empty()) {
            // Looked up outside the motion's Read, so a missing motion is reported at the key,
            // while a bad attribute is reported in the motion itself.
            const Element& motion = Lookup(m_library.motions, "motion", element["motion"]).element;
            motion.Read([&] { ReadTrackAttributes(motion, track, {"name"}); });
        }
        // Comes after the motion so that the key's own attributes override it.
        ReadTrackAttributes(element, track, others);
        for (const std::string& bone : bones) {
            track.bone = m_rig.BoneNamed(bone);
            clip.tracks.push_back(track);
            // With a delay of 0.5 and a stagger of 0.1, three bones start at 0.5, 0.6 and 0.7, in
            // the order they are named.
            track.delay += stagger;
        }
    }

    void ReadTrackAttributes(const Element& element, Rig::Track& track,
                             std::initializer_list<std::string_view> others) const {
        FieldList fields;
        fields.Add("at, scale, x, y, rotation, alpha, color, sprite, visible, ease, amount, delay, period, repeat",
                   track.at, track.scale, track.x, track.y, track.rotation, track.alpha, track.color, track.sprite,
                   track.visible, track.ease, track.amount, track.delay, track.period, track.repeat);
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            const std::string_view name = attribute.name();
            // ReadKey deals with these three itself; `others` holds what the caller deals with.
            // Anything else must be a field, so a misspelt attribute fails in Set.
            if (!IsOneOf(name, {"bone", "motion", "stagger"}) && !IsOneOf(name, others)) Set(fields, attribute);
        }
    }

    void Set(const FieldList& fields, pugi::xml_attribute attribute) const {
        const Value field = fields.Find(attribute.name());
        if (!field.type) throw Error("unknown attribute \"{}\"", attribute.name());
        field.Parse(TextOf(attribute));
    }

    const RigLibrary& m_library;
    Rig m_rig;
    // Those that apply to the rig being read now, in the order in which TextOf applies them.
    Swaps m_swaps;
    std::string m_item;
};

}  // namespace

const Rig& Rig::Load(std::string_view name) {
    auto& library = AppLocal<RigLibrary>();
    if (const auto found = library.built.find(name); found != library.built.end()) return found->second;
    // The build finishes before anything is stored, so a rig that throws leaves no entry and is
    // built anew at the next call.
    return library.built.emplace(name, RigBuilder(library).Build(name)).first->second;
}

// Sorted, with families spelled out. Nothing is built, so a name in the list may still fail to
// load.
List<std::string> Rig::Names() {
    List<std::string> names;
    for (const auto& [name, definition] : AppLocal<RigLibrary>().rigs) names.push_back(name);
    return names;
}

// Refuses names that exist, and leaves rigs that are already built as they are.
void Rig::AddSource(std::string fileName, std::string text) {
    AppLocal<RigLibrary>().Add(std::move(fileName), std::move(text));
}

}  // namespace vireo
