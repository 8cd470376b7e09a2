/*
 * Turns an expanded element tree into objects with components, in three passes. The first makes
 * all objects, sets plain fields and records ids and handle attributes; the second binds the
 * handles; the third validates each component. Handles wait for the second pass because they may
 * point to an object that comes later in the tree. Failures are reported at the origin of the
 * element or attribute concerned.
 */
#include "engine/assets/Builder.h"

#include "engine/assets/Expander.h"
#include "engine/base/Strings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"

namespace vireo::markup {
namespace {

// Templates that include each other would recurse without end; this limit and the next turn that
// into an error.
constexpr int kMaxDepth = 100;
constexpr int kMaxObjects = 20'000;

/// The handle type of a field that is a handle or a list of them; null for any other.
const HandleType* HandleTypeOf(const Type& type) {
    // Looks through one level of list or array. `extra` is read as a HandleType only after the
    // kind has been checked.
    const Type& item = type.kind == Type::List || type.kind == Type::Array ? *type.item : type;
    return item.kind == Type::Handle ? static_cast<const HandleType*>(item.extra) : nullptr;
}

bool TakesInput(const std::shared_ptr<Component>& component) {
    Component* c = component.get();
    return dynamic_cast<PressHandler*>(c) || dynamic_cast<ClickHandler*>(c) || dynamic_cast<DragHandler*>(c);
}

class Builder {
public:
    explicit Builder(const Lookup& lookup) : m_lookup(lookup) {}

    std::shared_ptr<Object> Run(const Element& root) {
        if (IsComponentTag(root.tag)) root.origin.Fail("the root must be an object, not a component");
        auto object = MakeObject(root, 0);
        // All handles are bound before the first Validate, so a component may look at others
        // through its handles there.
        for (Made& made : m_made) BindHandles(made);
        for (const Made& made : m_made)
            Checked(made.origin, made.component->GetClass().name, [&] { made.component->Validate(); });
        return object;
    }

private:
    /// A component whose handles are bound once all objects exist.
    struct Made {
        Ref<Component> component;
        Origin origin;
        List<Attribute> handles;
    };
    // The origin is that of the id attribute; its file decides in Nearest between equally close
    // objects.
    struct Named {
        Ref<Object> object;
        Origin origin;
    };

    template <class Step>
    static void Checked(const Origin& origin, std::string_view what, Step step) {
        try {
            step();
        } catch (const std::exception& error) {
            origin.Fail(fmt::format("{}: {}", what, error.what()));
        }
    }

    // The order matters: the element's own components come first, then those from component
    // children, then the object's attributes, and child objects last. Components are therefore
    // recorded, bound and validated with parents before children.
    std::shared_ptr<Object> MakeObject(const Element& element, int depth) {
        if (depth > kMaxDepth || ++m_objects > kMaxObjects) element.origin.Fail("includes itself, or is far too large");
        // An include makes no object of its own; the template's root takes its place. It still
        // counts towards both limits, so a cycle of includes ends.
        if (element.tag == "Include") return MakeObject(Included(element), depth + 1);

        auto object = std::make_shared<Object>(element.tag);
        // Ids need not be unique, as a template may be included many times. Nearest chooses among
        // them.
        if (const Attribute* id = element.Find("id")) m_ids[id->value].push_back({object.get(), id->origin});
        AddComponents(element, *object, true);
        bool raycastGiven = element.Find("raycast");
        for (const Element& child : element.children) {
            if (!IsComponentTag(child.tag)) continue;
            if (!child.children.empty()) child.origin.Fail(child.tag + " is a component and has no children");
            AddComponents(child, *object, false);
            raycastGiven |= child.Find("raycast") != nullptr;
        }
        ApplyObjectAttributes(element, *object);
        const Ref<Graphic> graphic = object->GetComponent<Graphic>();
        // A graphic beside a component that handles input receives raycasts by default. An
        // explicit raycast on the element or on a component child wins, even when it is "false".
        if (graphic && !raycastGiven && std::ranges::any_of(object->ComponentList(), TakesInput))
            graphic->raycast = true;

        for (const Element& child : element.children) {
            if (!IsComponentTag(child.tag)) object->Adopt(MakeObject(child, depth + 1));
        }
        return object;
    }

    Element Included(const Element& include) const {
        const Attribute* path = include.Find("template");
        if (!path) include.origin.Fail("Include needs a template");
        Element root;
        // Copies the template's root, so the changes below do not reach the template that the
        // lookup returned.
        Checked(include.origin, "Include", [&] { root = m_lookup(path->value); });
        // An include with an id drops the name from the template's root. A name on the include
        // itself is still set by the loop below.
        if (include.Find("id")) std::erase_if(root.attributes, [](const Attribute& a) { return a.name == "name"; });
        for (const Attribute& attribute : include.attributes) {
            if (&attribute != path) root.Set(attribute);
        }
        root.children.insert(root.children.end(), include.children.begin(), include.children.end());
        return root;
    }

    void AddComponents(const Element& element, Object& object, bool makesObject) {
        // Marks where this element's components begin, so that SetField does not reach those of
        // other elements.
        const int first = m_made.Count();
        // "Add.Image" looks up "Image".
        const char* name = element.tag.c_str() + (element.tag.starts_with("Add.") ? 4 : 0);
        while (name && element.tag != "Node") {
            const ComponentClass* componentClass = FindComponentClass(name);
            if (!componentClass || !componentClass->create) element.origin.Fail(fmt::format("unknown tag <{}>", name));
            m_made.push_back({object.AddComponentOfClass(*componentClass), element.origin, {}});
            // A tag that makes an object also adds its class's companion, then the companion's
            // own, until there is none. A component tag adds just its one class.
            name = makesObject ? componentClass->companion : nullptr;
        }
        for (const Attribute& attribute : element.attributes) {
            if (makesObject && IsObjectAttribute(attribute.name)) continue;
            Checked(attribute.origin, attribute.name, [&] { SetField(first, attribute, element.tag); });
        }
    }

    /// The attribute goes to the first component, from `first` on, that has such a field.
    void SetField(int first, const Attribute& attribute, const std::string& tag) {
        for (int i = first; i < m_made.Count(); ++i) {
            Made& made = m_made[i];
            // `enabled` is not looked up as a field; it goes straight to the element's first
            // component.
            if (attribute.name == "enabled") return made.component->SetEnabled(IsTrue(attribute.value));
            const Value field = made.component->Fields().Find(attribute.name);
            if (!field.type) continue;
            // Kept as text until BindHandles, since the objects it names may not exist yet.
            if (HandleTypeOf(*field.type)) return made.handles.push_back(attribute);
            // Text in an attribute writes a line break as a backslash and an n.
            return field.Parse(Replace(attribute.value, "\\n", "\n"));
        }
        throw Error("{} has no such field", tag);
    }

    // Goes through every handle field, not just the given ones: a field without an attribute looks
    // for an object whose id is the field's name.
    void BindHandles(const Made& made) {
        const FieldList fields = made.component->Fields();
        for (int i = 0; i < fields.Count(); ++i) {
            const Value field = fields.At(i);
            const HandleType* type = HandleTypeOf(*field.type);
            if (!type) continue;
            const std::string_view name = fields.NameAt(i);
            const auto given = std::ranges::find(made.handles, name, &Attribute::name);
            const bool byName = given == made.handles.end();
            Checked(byName ? made.origin : given->origin, fmt::format("{}.{}", made.component->GetClass().name, name),
                    [&] {
                        // "none" leaves the field as it is, and also skips the search by name and
                        // the check for required handles.
                        if (!byName && given->value == "none") return;
                        Bind(field, *type, byName ? FindByFieldName(made, name, *type) : FindAll(made, *given));
                    });
        }
    }

    static void Bind(Value field, const HandleType& type, const List<Ref<Object>>& objects) {
        const bool single = field.type->kind == Type::Handle;
        // Finding nothing is fine for an optional handle and for a list, but not for a required
        // single handle or a required array.
        if (objects.empty() && (!type.required || field.type->kind == Type::List)) return;
        if (objects.empty()) throw Error("required, but no fitting object has that id");
        if (single && objects.Count() > 1) throw Error("{} objects have that id", objects.Count());
        if (!single) field.Resize(objects.Count());
        for (int i = 0; i < objects.Count(); ++i) {
            Node* target = type.pick(*objects[i]);
            if (!target) throw Error("{} lacks the component that the field needs", objects[i]->Name());
            (single ? field : field.Item(i)).As<Handle>() = Handle(target);
        }
    }

    List<Ref<Object>> FindByFieldName(const Made& made, std::string_view name, const HandleType& type) const {
        List<Named> candidates = WithId(name);
        // A field m_title takes the id "m_title" if it exists anywhere in the tree, and otherwise
        // "title".
        if (candidates.empty() && name.starts_with("m_")) candidates = WithId(name.substr(2));
        std::erase_if(candidates, [&](const Named& named) {
            // An optional handle left unset must not seize a neighbour's object.
            return !type.pick(*named.object) || (!type.required && !named.object->IsWithin(made.component));
        });
        return Nearest(candidates, made.component, made.origin);
    }

    // Each word is a path. "#panel/title" takes the nearest object with the id panel, then its
    // children named title; "../ok" starts at the component's object, goes to its parent and takes
    // the child ok.
    List<Ref<Object>> FindAll(const Made& made, const Attribute& attribute) const {
        List<Ref<Object>> objects;
        for (const std::string& word : SplitWords(attribute.value)) {
            const auto steps = Split(word, '/');
            auto found = steps[0].starts_with('#')
                             ? Nearest(WithId(steps[0].substr(1)), made.component, attribute.origin)
                             : Descend({made.component}, steps[0]);
            for (int i = 1; i < steps.Count(); ++i) found = Descend(found, steps[i]);
            if (found.empty() && !word.ends_with('*')) throw Error("there is no \"{}\"", word);
            objects.insert(objects.end(), found.begin(), found.end());
        }
        return objects;
    }

    // Goes one level at a time, so a name matches direct children and not deeper ones. All
    // children with that name are taken.
    static List<Ref<Object>> Descend(const List<Ref<Object>>& objects, const std::string& step) {
        if (step == ".") return objects;
        List<Ref<Object>> found;
        for (const Ref<Object>& object : objects) {
            if (step == ".." && object->Parent()) found.push_back(object->Parent());
            for (const Ref<Object>& child : object->Children()) {
                if (step == "*" || child->Name() == step) found.push_back(child);
            }
        }
        return found;
    }

    // Returns a copy, which FindByFieldName thins out without touching the index.
    List<Named> WithId(std::string_view id) const {
        const auto found = m_ids.find(id);
        return found == m_ids.end() ? List<Named>() : found->second;
    }

    /// Those in the smallest tree around `from` that holds any, preferring ids written in the asker's own file.
    static List<Ref<Object>> Nearest(const List<Named>& candidates, Ref<Object> from, const Origin& asker) {
        // Climbs from the asker to the root and stops at the first tree that holds a candidate. If
        // an asker's own tree has an "ok" and its neighbour's has another, it gets its own.
        for (; from && !candidates.empty(); from = from->Parent()) {
            List<Ref<Object>> own, others;
            for (const Named& named : candidates) {
                if (named.object->IsWithin(from))
                    (named.origin.file == asker.file ? own : others).push_back(named.object);
            }
            // Several may remain at the same level; Bind then refuses them for a single handle,
            // and a list takes them all.
            if (!own.empty() || !others.empty()) return own.empty() ? others : own;
        }
        return {};
    }

    // A reference, so the lookup must outlive the build.
    const Lookup& m_lookup;
    List<Made> m_made;
    std::map<std::string, List<Named>, std::less<>> m_ids;
    int m_objects = 0;
};

}  // namespace

// Each call has a Builder of its own, so ids and limits cover one tree and are not shared between
// builds.
std::shared_ptr<Object> Build(const Element& root, const Lookup& lookup) {
    return Builder(lookup).Run(root);
}

}  // namespace vireo::markup
