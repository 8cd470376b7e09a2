/*
 * Finds XML templates by path, expands them and builds their object trees. A lookup tries the
 * running app's overrides first and then the `Library`, which loads files when they are first
 * asked for. `Prototype` builds a tree once per app and hands `Root` to the builder, so templates
 * requested during a build follow the same lookup. The expanded files stay for the whole process,
 * while overrides and built trees end with the app.
 */
#include "engine/assets/Templates.h"

#include "engine/assets/Builder.h"
#include "engine/assets/Expander.h"
#include "engine/base/AppLocal.h"
#include "engine/base/FrameCosts.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace vireo::Templates {
namespace {

using markup::Element;
using Roots = std::map<std::string, Element, std::less<>>;

constexpr std::string_view kEnding = ".xml";

std::string Joined(std::string_view folder, std::string_view name) {
    // An empty folder adds no slash, so top-level templates have keys such as "card" and not
    // "/card".
    return folder.empty() ? std::string(name) : fmt::format("{}/{}", folder, name);
}

std::string FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    // "a/b/c" gives "a/b"; a path without a slash gives "", the top folder.
    return std::string(slash == path.npos ? "" : path.substr(0, slash));
}

std::string OnDisk(std::string_view path) {
    return fmt::format("{}/templates/{}", Resources::Root(), path);
}

/// The paths, without the ending, of the XML files directly in a folder.
List<std::string> FilesIn(std::string_view folder) {
    List<std::string> paths;
    for (const std::string& name : Files::List(OnDisk(folder))) {
        if (name.ends_with(kEnding)) paths.push_back(Joined(folder, name.substr(0, name.size() - kEnding.size())));
    }
    return paths;
}

List<Element> Parse(const std::string& path, std::string_view xml) {
    return markup::Parse(xml, fmt::format("assets/templates/{}{}", path, kEnding));
}

std::string Read(const std::string& path) {
    return Files::Read(OnDisk(path).append(kEnding));
}

/// The expanded files. They never change while the game runs, so every app of the process shares them.
class Library {
public:
    static Library& Get() {
        static Library library;
        return library;
    }

    // For "shop/card" the file shop/card.xml is tried first, then the collections in "shop". The
    // returned pointer stays valid, because entries are never removed from `m_roots` and a map
    // does not move its nodes.
    const Element* Find(std::string_view path) {
        if (Files::ClimbsOut(path)) return nullptr;
        if (!m_roots.contains(path) && Files::Exists(OnDisk(path).append(kEnding))) Load(std::string(path));
        // The check is repeated because the file may have been a collection, which adds its
        // templates under their own names.
        if (!m_roots.contains(path)) LoadCollections(FolderOf(path));
        const auto found = m_roots.find(path);
        return found == m_roots.end() ? nullptr : &found->second;
    }

    List<std::string> All(const std::string& folder) {
        // The list is complete only once each file below the folder has been expanded, so one
        // faulty file makes the call throw.
        LoadTree(folder);
        List<std::string> paths;
        for (const auto& [path, root] : m_roots) {
            // The slash keeps "shop" from matching "shop2/card".
            if (folder.empty() || path.starts_with(folder + "/")) paths.push_back(path);
        }
        return paths;
    }

    /// One template named by the file's path, or those of a `<Templates>` root by their names.
    Roots Expand(const std::string& path, std::string_view xml) const {
        List<Element> elements = Parse(path, xml);
        markup::Definitions own;
        // Definitions leave the list before the count, so they may stand beside the one root. A
        // collection may also hold some inside it.
        own.TakeFrom(elements);
        if (elements.Count() != 1) throw Error("assets/templates/{}{}: needs exactly one root", path, kEnding);
        const bool isCollection = elements[0].tag == "Templates";
        if (isCollection) own.TakeFrom(elements[0].children);

        Roots roots;
        for (Element& root : markup::Expand(isCollection ? elements[0].children : elements, own, m_kit)) {
            const markup::Attribute* name = root.Find("name");
            if (isCollection && !name) root.origin.Fail("a template in a collection needs a name");
            // This must be worked out before `Set`, which can erase the attribute that `name`
            // points at.
            const std::string fullPath = isCollection ? Joined(FolderOf(path), name->value) : path;
            // The object gets the last part of the path: "shop/card" becomes "card". Without a
            // slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole text.
            if (isCollection || !name) root.Set({"name", fullPath.substr(fullPath.rfind('/') + 1), root.origin});
            // `emplace` copies the root, so its origin is still there for the message. A repeat
            // that yields two roots with the same path also ends here.
            if (!roots.emplace(fullPath, root).second) root.origin.Fail(fullPath + " is there twice");
        }
        return roots;
    }

private:
    Library() {
        // The kit must be complete before any `Expand`, which looks definitions up in it.
        for (const std::string& path : FilesIn("kit")) {
            for (Element& kit : Parse(path, Read(path))) m_kit.TakeFrom(kit.children);
        }
    }

    void Load(const std::string& file) {
        if (m_loadedFiles.Contains(file)) return;
        Roots roots = Expand(file, Read(file));
        // `merge` leaves behind the entries whose path is already taken, so anything still in
        // `roots` is a duplicate.
        m_roots.merge(roots);
        if (!roots.empty()) roots.begin()->second.origin.Fail(roots.begin()->first + " is there twice");
        m_loadedFiles.push_back(file);
    }

    void LoadCollections(const std::string& folder) {
        for (const std::string& file : FilesIn(folder)) {
            // A plain text search picks out the collections, so ordinary templates are not
            // expanded just to find a name.
            if (!m_loadedFiles.Contains(file) && Read(file).find("<Templates") != std::string::npos) Load(file);
        }
    }

    void LoadTree(const std::string& folder) {
        // The top "kit" folder holds definitions rather than templates; a deeper folder of that
        // name is loaded as usual.
        if (folder == "kit") return;
        for (const std::string& file : FilesIn(folder)) Load(file);
        for (const std::string& name : Files::List(OnDisk(folder))) {
            if (Files::IsFolder(OnDisk(Joined(folder, name)))) LoadTree(Joined(folder, name));
        }
    }

    markup::Definitions m_kit;
    Roots m_roots;
    List<std::string> m_loadedFiles;
};

// What belongs to one app: the replaced templates, and the trees built from these or from the
// library.
struct AppTemplates {
    Roots overrides;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> prototypes;
};

const Element* FindRoot(std::string_view path) {
    const Roots& overrides = AppLocal<AppTemplates>().overrides;
    const auto found = overrides.find(path);
    return found != overrides.end() ? &found->second : Library::Get().Find(path);
}

const Element& Root(std::string_view path) {
    const Element* root = FindRoot(path);
    if (!root) throw Error("there is no template \"{}\"", path);
    return *root;
}

}  // namespace

const Object& Prototype(std::string_view path) {
    auto& prototypes = AppLocal<AppTemplates>().prototypes;
    auto found = prototypes.find(path);
    if (found == prototypes.end()) {
        const CostStage cost("template build");
        // The tree is built before anything is stored, so a failed build leaves no entry and the
        // next call tries again.
        found = prototypes.emplace(path, markup::Build(Root(path), Root)).first;
    }
    return *found->second;
}

bool Exists(std::string_view path) {
    return FindRoot(path) != nullptr;
}

List<std::string> All(std::string_view folder) {
    return Library::Get().All(std::string(folder));
}

void Override(const std::string& path, std::string xml) {
    AppTemplates& templates = AppLocal<AppTemplates>();
    // The whole text is expanded before the loop starts, so a faulty one changes nothing.
    for (auto& [name, root] : Library::Get().Expand(path, xml)) {
        templates.overrides[name] = std::move(root);
        // Without this, `Prototype` would go on returning the tree built from the former template.
        templates.prototypes.erase(name);
    }
}

}  // namespace vireo::Templates
