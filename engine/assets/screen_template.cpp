/*
 * Turns a JSON template into a tree of live UI objects. The text is parsed through a shared cache,
 * PickVariant chooses the root node for the device, and a Builder works in three passes: Check
 * refuses unknown names before anything exists, Build makes the objects and sets plain fields, and
 * ResolveReferences sets the fields that name other objects. Bad values show up only in the last
 * two passes, so a failure there destroys the tree again.
 */
#include "engine/assets/screen_template.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/assets/json_document_cache.h"
#include "engine/core/game_object.h"
#include "engine/core/json_text.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"

namespace Engine::Assets {
namespace {

using nlohmann::json;

// A field still to be set. The pointers own nothing: `value` lies in the parsed document and
// `setter` in the registry, so both must outlive the Builder's passes.
struct Pending {
    Component* component;
    const FieldSetter* setter;
    const json* value;
    std::string where;  // "path: Type.field"
};

// A node's name, or the fallback (Check refuses a name that is not a text by
// the fallback's path).
std::string NodeName(const json& node, const char* fallback) {
    return JsonTextField(node, "name", fallback);
}

// Good for one template only: the root and the first error are kept from pass to pass and never
// reset.
class Builder {
public:
    Builder(const std::string& name, const ComponentRegistry& registry) : _name(name), _registry(registry) {}

    // First pass: every type and field must be known before anything is made.
    bool Check(const json& node, const std::string& path) {
        if (!node.is_object()) return Fail(path, "an object node is expected");
        if (node.contains("name") && !node["name"].is_string()) return Fail(path, "\"name\" must be a text");
        if (node.contains("children") && !node["children"].is_array()) return Fail(path, "\"children\" must be a list");
        if (node.contains("components")) {
            if (!node["components"].is_array()) return Fail(path, "\"components\" must be a list");
            for (const auto& c : node["components"]) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    return Fail(path, "a component needs a \"type\"");
                const auto type = c["type"].get<std::string>();
                const auto* entry = _registry.Find(type);
                if (!entry) return Fail(path, "unknown component \"" + type + "\"");
                // Only field names are checked here. Whether a value suits its field is for the
                // setter to say, once the component exists.
                for (const auto& [key, value] : c.items()) {
                    if (key == "type") continue;
                    if (!entry->fields.count(key)) return Fail(path, "unknown field \"" + type + "." + key + "\"");
                }
            }
        }
        for (const auto& [key, value] : node.items()) {
            if (key != "name" && key != "active" && key != "rect" && key != "components" && key != "children") {
                return Fail(path, "unknown field \"" + key + "\"");
            }
        }
        if (node.contains("children")) {
            for (const auto& child : node["children"]) {
                // The path grows with each level, as in "Root/Body/Title", and a child without a
                // name shows as "?". The first failure ends the whole walk.
                if (!Check(child, path + "/" + NodeName(child, "?"))) return false;
            }
        }
        return true;
    }

    std::shared_ptr<GameObject> Build(const json& node, Transform* parent, const std::string& path) {
        auto object = UI::RectTransform::Create(NodeName(node, "GameObject"), parent);
        // The first object made is the template's root, since the recursion starts there.
        // Reference paths begin at it, not at `parent`.
        if (!_root) _root = object.get();
        auto& rt = static_cast<UI::RectTransform&>(object->GetTransform());
        if (node.contains("rect")) ApplyRect(rt, node["rect"], path);
        if (node.contains("components")) {
            for (const auto& c : node["components"]) {
                const auto type = c["type"].get<std::string>();
                // Used without a null test because Check has already found every type and field;
                // Build must not run on a node that Check refused.
                const auto* entry = _registry.Find(type);
                auto component = entry->add(*object);
                for (const auto& [key, value] : c.items()) {
                    if (key == "type") continue;
                    _pending.push_back(
                        {component.get(), &entry->fields.at(key), &value, path + ": " + type + "." + key});
                    bool isRef = false;
                    // Reference fields wait, because the object they name may not exist yet: a
                    // component on the root that points to "Body/Title" is added before any child
                    // is made.
                    for (const auto& r : entry->referenceFields) isRef = isRef || r == key;
                    if (!isRef)
                        Apply(_pending.back());
                    else
                        _refs.push_back(_pending.back());
                    _pending.pop_back();
                }
            }
        }
        if (node.contains("children")) {
            for (const auto& child : node["children"]) {
                Build(child, &object->GetTransform(), path + "/" + NodeName(child, "GameObject"));
            }
        }
        // A value that is not a boolean is passed over, and the object keeps the state it was
        // created with.
        if (node.contains("active") && node["active"].is_boolean()) object->SetActive(node["active"].get<bool>());
        return object;
    }

    // Call it once, after the outermost Build has returned, when every object a path can name is
    // there.
    void ResolveReferences() {
        for (const auto& p : _refs) Apply(p);
    }

    [[nodiscard]] const std::string& Error() const { return _error; }

private:
    bool Fail(const std::string& where, const std::string& what) {
        // Keeps the first message only, since later ones may just follow from it. Building goes on
        // after a failure, so the caller must look at Error() at the end.
        if (_error.empty()) _error = "Template \"" + _name + "\" at " + where + ": " + what;
        return false;
    }

    void Apply(const Pending& p) {
        // Walks the path one name at a time: "Body/Title" finds Body under the root, then Title
        // under Body. Empty parts are skipped, so an empty path gives the root itself. A missing
        // name ends the walk with null, and the setter decides whether that is an error.
        auto lookup = [this](const std::string& path) -> GameObject* {
            GameObject* o = _root;
            std::stringstream parts(path);
            std::string part;
            while (o && std::getline(parts, part, '/')) {
                if (part.empty()) continue;
                Transform* t = o->GetTransform().Find(part);
                o = t ? &t->GetGameObject() : nullptr;
            }
            return o;
        };
        if (auto err = (*p.setter)(*p.component, *p.value, lookup)) Fail(p.where, *err);
    }

    void ApplyRect(UI::RectTransform& rt, const json& rect, const std::string& path) {
        // False means `out` was not written, either because the key is absent, which is fine, or
        // because it is malformed, which also records an error.
        auto v2 = [&](const char* key, Vector2& out) {
            if (!rect.contains(key)) return false;
            const auto& j = rect[key];
            if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
                Fail(path + ": rect." + key, "[x, y] is expected");
                return false;
            }
            out = {j[0].get<float>(), j[1].get<float>()};
            return true;
        };
        for (const auto& [key, value] : rect.items()) {
            if (key != "anchorMin" && key != "anchorMax" && key != "pivot" && key != "anchoredPosition" &&
                key != "sizeDelta") {
                Fail(path, "unknown field \"rect." + key + "\"");
            }
        }
        Vector2 v;
        // Starting from the current anchors lets a template give just one of the two and keep the
        // other.
        Vector2 mn = rt.AnchorMin(), mx = rt.AnchorMax();
        if (v2("anchorMin", v)) mn = v;
        if (v2("anchorMax", v)) mx = v;
        rt.SetAnchors(mn, mx);
        if (v2("pivot", v)) rt.SetPivot(v);
        if (v2("sizeDelta", v)) rt.SetSizeDelta(v);
        // Written last and in every case: without the key the position is reset, whatever the
        // setters above left behind.
        rt.SetAnchoredPosition(v2("anchoredPosition", v) ? v : Vector2{});
    }

    std::string _name;
    const ComponentRegistry& _registry;
    GameObject* _root = nullptr;
    std::vector<Pending> _pending, _refs;
    std::string _error;
};

// Returns a pointer into `doc`, which must outlive it. A "root" at the top level wins over any
// variants.
const json* PickVariant(const json& doc, DeviceKind kind, bool landscape) {
    if (doc.contains("root")) return &doc["root"];
    if (!doc.contains("variants") || !doc["variants"].is_array()) return nullptr;
    const std::string own = kind == DeviceKind::Tablet ? "tablet" : "phone";
    const std::string other = kind == DeviceKind::Tablet ? "phone" : "tablet";
    const std::string orientation = landscape ? "landscape" : "portrait";
    // Four rounds: own device with the exact orientation, own device with any, then the same for
    // the other device. A landscape tablet offered a landscape phone variant and a portrait tablet
    // one gets the tablet's.
    for (const auto& device : {own, other}) {
        for (bool exact : {true, false}) {
            for (const auto& v : doc["variants"]) {
                if (!v.is_object() || JsonTextField(v, "device") != device || !v.contains("root")) continue;
                const std::string o = JsonTextField(v, "orientation", "any");
                // The second round takes the first variant listed for the device, even one made
                // for the opposite orientation, so the order in the file matters.
                if (exact ? o == orientation : true) return &v["root"];
            }
        }
    }
    return nullptr;
}

}  // namespace

TemplateStore::TemplateStore(std::string folder, const ComponentRegistry& registry)
    : _folder(std::move(folder)), _registry(registry) {}

TemplateResult TemplateStore::Instantiate(const std::string& name, DeviceKind kind, bool landscape,
                                          Transform* parent) const {
    const std::string path = _folder + "/" + name + ".json";
    // The file is read on each call and only the parsing is cached by its text, so an edited
    // template takes effect the next time it is made.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, "Template \"" + name + "\": cannot read " + path};
    std::stringstream text;
    text << in.rdbuf();
    return InstantiateFromText(name, text.str(), kind, landscape, parent);
}

TemplateResult TemplateStore::InstantiateForScreen(const std::string& name, Transform* parent) const {
    // A square screen counts as portrait.
    return Instantiate(name, Screen::IsTablet() ? DeviceKind::Tablet : DeviceKind::Phone,
                       Screen::Width() > Screen::Height(), parent);
}

TemplateResult TemplateStore::InstantiateFromText(const std::string& name, const std::string& text, DeviceKind kind,
                                                  bool landscape, Transform* parent) const {
    // Kept parsed: a template made again (a popup opened once more) is not parsed again.
    const auto doc = JsonDocumentCache::Shared().Parse(text);
    if (!doc) return {nullptr, "Template \"" + name + "\": the file is not valid JSON"};
    // `root` and the waiting references point into the document, so `doc` has to stay in scope
    // until they are resolved. Sharing ownership keeps it alive even if the cache drops it
    // meanwhile.
    const json* root = PickVariant(*doc, kind, landscape);
    if (!root) return {nullptr, "Template \"" + name + "\": no variant with a \"root\""};
    Builder builder(name, _registry);
    if (!builder.Check(*root, NodeName(*root, "?"))) return {nullptr, builder.Error()};
    auto object = builder.Build(*root, parent, NodeName(*root, "GameObject"));
    builder.ResolveReferences();
    // Covers errors from both Build and ResolveReferences, as neither returns one.
    if (!builder.Error().empty()) {
        // A bad value: nothing of the half-made tree stays.
        DestroyImmediate(*object);
        return {nullptr, builder.Error()};
    }
    return {object, ""};
}

}  // namespace Engine::Assets
