/*
 * Turns JSON template files into trees of game objects and answers which templates exist. The
 * public loaders all go through Load, which gets the parsed file from Parse, has a Builder create
 * the nodes and components, adds the controller for screens and frames, and resolves references
 * last. That order matters: a reference may point at a node that comes later in the file, so
 * references wait in the builder's pending list until the whole tree stands. Parsed files, found
 * names and the text key handler are state shared by every load.
 */
#include "platform/ui/UITemplates.h"

#include "platform/AppPaths.h"
#include "platform/ComponentRegistry.h"
#include "platform/EngineLog.h"
#include "platform/Resources.h"
#include "platform/TextKeyed.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateRoot.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <utility>

namespace Pellagon::Platform::UI {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kScreens = "ui/screens";
constexpr std::string_view kRows = "ui/rows";
// Joined with an id by a slash, so a frame with the id "frame" is looked up as "ui/frame".
constexpr std::string_view kFrames = "ui";

// Empty until SetTextKeyHandler is called; until then a text with a key is reported as an error
// instead of localised.
UITemplates::TextKeyHandler g_textKey;
// Keyed by resource name without extension, such as "ui/rows/item". Only templates that parsed to
// an object are stored, so a hit holds a value. The transparent comparison lets IsShipped look up
// a string_view without building a string.
std::map<std::string, std::optional<Json>, std::less<>> g_cache;
// Asked by buttons at every showing; a missing file is looked for again next time.
TextSet g_shipped;

// One template being built: its file, its root, what is still to resolve, and what went wrong.
class Builder {
public:
    // The builder keeps references to the scene and the result, so both must outlive it; Load
    // holds it as a local for one template.
    Builder(Scene& scene, std::string file, UITemplates::Result& result, bool screen)
        : scene_(scene), file_(std::move(file)), result_(result), screen_(screen) {}

    GameObject& Build(const Json& node, GameObject* parent, const std::string& path, int depth);
    void Resolve(GameObject& root, const std::string& rootPath);
    // Logs the message and adds it to the result, then lets the caller carry on. An empty path
    // means the template's root and is shown as "(root)".
    void Error(const std::string& path, const std::string& what) {
        std::string text = fmt::format("UI template {}: {}: {}", file_, path.empty() ? "(root)" : path, what);
        EngineLog::Error(text);
        result_.errors.push_back(std::move(text));
    }

    Scene& scene_;
    std::string file_;
    UITemplates::Result& result_;
    bool screen_;
    // A reference read from a field but not yet pointed at its object. nodePath is only for
    // messages, and bound only selects their wording; the lookup itself starts at the template's
    // root.
    struct Pending {
        std::string nodePath;
        PendingReference reference;
        bool bound = false;
    };
    std::vector<Pending> pending_;

    void AddController(const Json& root, GameObject& object);

private:
    void ReadRect(const Json& rect, RectTransform& target, const std::string& path);
    void AddComponent(const Json& spec, GameObject& object, const std::string& path);
    void ReadFields(const Json& spec, Component& component, const ComponentRegistry::Entry& entry,
                    const std::string& where, bool bindWidgets);
};

// Gives a copy of the parsed template, or nothing with the reason in result. The file name is
// filled in even on a cache hit, because the builder needs it for its own messages.
std::optional<Json> Parse(std::string_view folder, std::string_view id, std::string& file,
                          UITemplates::Result& result) {
    std::string name = fmt::format("{}/{}", folder, id);
    file = (AppPaths::ResourcesDir() / (name + ".json")).string();
    if (auto it = g_cache.find(name); it != g_cache.end())
        return it->second;
    auto text = Resources::LoadText(name);
    std::optional<Json> parsed;
    if (!text) {
        result.errors.push_back(fmt::format("UI template {}: no such file", file));
    } else {
        try {
            parsed = Json::parse(*text);
            if (!parsed->is_object()) {
                result.errors.push_back(fmt::format("UI template {}: expects an object at the top", file));
                // Dropping the value makes a file with, say, a list at the top count as damaged:
                // Load stops and the cache is not filled.
                parsed.reset();
            }
        } catch (const Json::parse_error& e) {
            result.errors.push_back(fmt::format("UI template {}: not valid JSON: {}", file, e.what()));
        }
    }
    // Load passes in a fresh result, so the errors here are just those of this parse and none is
    // logged twice.
    for (const auto& error : result.errors)
        EngineLog::Error(error);
    if (parsed)
        g_cache[name] = parsed;  // a missing or damaged file is tried again next time
    return parsed;
}

std::string ChildPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Needs exactly count numbers: [0, 0, 1] fails for a count of 4. On failure out may already be
// partly written, so callers use it only after true.
bool ReadFloats(const Json& value, std::size_t count, float* out) {
    if (!value.is_array() || value.size() != count)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number())
            return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

// Declared early because Build and Load call each other: a node with a "template" loads a whole
// row.
UITemplates::Result Load(Scene& scene, std::string_view folder, std::string_view id, GameObject* parent, bool screen);

void Builder::ReadRect(const Json& rect, RectTransform& target, const std::string& path) {
    if (!rect.is_object()) {
        Error(path, "rect expects an object");
        return;
    }
    for (const auto& [key, value] : rect.items()) {
        float f[4] = {0, 0, 0, 0};
        bool ok = true;
        // Each branch assigns ok only when its key matches. If the value is bad, the chain falls
        // through to the last test, which leaves known names alone, so a bad "pivot" gives the
        // type error below and not an unknown field error too. "offsets" passes through here
        // untouched.
        if (key == "anchors" && (ok = ReadFloats(value, 4, f)))
            target.SetAnchors({f[0], f[1]}, {f[2], f[3]});
        else if (key == "pivot" && (ok = ReadFloats(value, 2, f)))
            target.SetPivot({f[0], f[1]});
        else if (key == "pos" && (ok = ReadFloats(value, 2, f)))
            target.SetAnchoredPosition({f[0], f[1]});
        else if (key == "size" && (ok = ReadFloats(value, 2, f)))
            target.SetSizeDelta({f[0], f[1]});
        else if (key == "scale" && (ok = ReadFloats(value, 2, f)))
            target.SetLocalScale({f[0], f[1], 1});
        else if (key == "rotation" && (ok = value.is_number()))
            target.SetLocalRotationZ(value.get<float>());
        else if (key != "anchors" && key != "pivot" && key != "pos" && key != "size" && key != "scale" &&
                 key != "rotation" && key != "offsets")
            Error(path, fmt::format("rect has no field '{}'", key));
        if (!ok)
            Error(path, fmt::format("rect field '{}' has the wrong type", key));
    }
    // Offsets last: they are relative to the anchors just read.
    if (rect.contains("offsets")) {
        float f[4] = {0, 0, 0, 0};
        if (!ReadFloats(rect["offsets"], 4, f)) {
            Error(path, "rect field 'offsets' expects [left, bottom, right, top]");
            return;
        }
        target.SetOffsetMin({f[0], f[1]});
        target.SetOffsetMax({f[2], f[3]});
    }
}

// Writes the spec's values into the component and queues the references they hold. A field that is
// unknown or does not read is reported and skipped, and the others still load.
void Builder::ReadFields(const Json& spec, Component& component, const ComponentRegistry::Entry& entry,
                         const std::string& where, bool bindWidgets) {
    for (const auto& [key, value] : spec.items()) {
        // "type" chose the component and is not one of its fields.
        if (key == "type")
            continue;
        const FieldList::Field* field = entry.fields.Find(key);
        if (field == nullptr) {
            Error(where, fmt::format("{} has no field '{}'", entry.name, key));
            continue;
        }
        std::vector<PendingReference> refs;
        std::string problem = field->read(component, value, refs);
        if (!problem.empty()) {
            Error(where, fmt::format("{}.{} {}; it keeps its default", entry.name, key, problem));
            continue;
        }
        // Reached only when the field was read without a problem, so a rejected value leaves no
        // reference behind to resolve.
        for (auto& ref : refs)
            pending_.push_back({where, std::move(ref), false});
    }
    if (!bindWidgets)
        return;
    // Fields with a bound path are queued whether or not the spec names them. They come after the
    // spec's own references, so when both exist for one field the bound one is set last.
    for (const auto& field : entry.fields.Fields()) {
        if (field.boundPath.empty())
            continue;
        std::vector<PendingReference> refs;
        field.read(component, Json(field.boundPath), refs);
        for (auto& ref : refs)
            pending_.push_back({where, std::move(ref), true});
    }
}

void Builder::AddComponent(const Json& spec, GameObject& object, const std::string& path) {
    if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string()) {
        Error(path, "a component expects an object with a \"type\"");
        return;
    }
    std::string type = spec["type"].get<std::string>();
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
    if (entry == nullptr) {
        Error(path, fmt::format("unknown component type '{}'", type));
        return;
    }
    std::shared_ptr<Component> made = entry->create();
    // The component joins its object before its fields are read; a bad field therefore leaves a
    // component with defaults, not a missing one.
    Component& component = object.AddComponent(made);
    ReadFields(spec, component, *entry, path, true);
    // Must follow ReadFields, which fills in the key. The handler runs while the tree is still
    // being built, before references are resolved.
    if (auto* text = dynamic_cast<Text*>(&component); text != nullptr && !text->key.empty()) {
        if (g_textKey)
            g_textKey(object, text->key);
        else
            Error(path, fmt::format("Text.key '{}' has no handler to localise it", text->key));
    }
}

// Creates one node and, by recursion, everything below it. The path names the node in messages and
// is empty for the root; depth 0 marks the root. It returns an object even when parts of the node
// were wrong.
GameObject& Builder::Build(const Json& node, GameObject* parent, const std::string& path, int depth) {
    // The root may go without a name because Load names it after the template's id.
    std::string name = node.value("name", std::string(depth == 0 ? "" : "node"));
    if (node.contains("template")) {
        if (!node["template"].is_string()) {
            Error(path, "template expects a row id");
        } else {
            // The row is built by its own Load, so its references resolve within the row and not
            // from this template's root. It hangs under the same parent and takes this node's
            // place.
            auto row = Load(scene_, kRows, node["template"].get<std::string>(), parent, false);
            // The nested Load has already logged these, so they are only copied, not passed to
            // Error.
            for (auto& e : row.errors)
                result_.errors.push_back(e);
            if (row.root != nullptr) {
                // The row's root carries the row's id until here. A node "first" using the row
                // "item" must be renamed to "first", or paths in the outer template would not find
                // it.
                if (node.contains("name"))
                    row.root->SetName(name);
                if (node.contains("rect"))
                    ReadRect(node["rect"], RectOf(*row.root), path);
                if (node.contains("active") && node["active"].is_boolean())
                    row.root->SetActive(node["active"].get<bool>());
                // Only name, rect and active are taken from a node whose row was built; its other
                // fields are not read. If the row failed, the code below builds an ordinary node
                // instead, so the rest of the tree keeps its place.
                return *row.root;
            }
        }
    }
    GameObject& object = parent != nullptr ? parent->AddChild(name) : scene_.CreateObject(name);
    RectTransform& rect = object.AddComponent<RectTransform>();
    // A node is as large as its anchors' span unless it gives a size; a screen fills its parent.
    rect.SetSizeDelta({0, 0});
    // Set before the fields are read, so that a "rect" in the file can still override it.
    if (depth == 0 && screen_)
        rect.SetAnchors({0, 0}, {1, 1});
    // The JSON library keeps keys sorted, so the order in the file has no effect: "children" are
    // built before the node's own "components", and "rect" is read after both.
    for (const auto& [key, value] : node.items()) {
        if (key == "rect") {
            ReadRect(value, rect, path);
        } else if (key == "active") {
            if (value.is_boolean())
                object.SetActive(value.get<bool>());
            else
                Error(path, "active expects true or false");
        } else if (key == "components") {
            if (!value.is_array()) {
                Error(path, "components expects a list");
                continue;
            }
            for (const auto& spec : value)
                AddComponent(spec, object, path);
        } else if (key == "children") {
            if (!value.is_array()) {
                Error(path, "children expects a list");
                continue;
            }
            for (const auto& child : value) {
                if (!child.is_object() || !child.contains("name") || !child["name"].is_string()) {
                    Error(path, "a child expects an object with a \"name\"");
                    continue;
                }
                // Paths leave out the root's name: a child "panel" has the path "panel", and its
                // child "ok" has "panel/ok".
                Build(child, &object, ChildPath(path, child["name"].get<std::string>()), depth + 1);
            }
        } else if (key != "name" && key != "controller" && key != "properties" && key != "template") {
            Error(path, fmt::format("a node has no field '{}'", key));
        }
    }
    return object;
}

void Builder::AddController(const Json& root, GameObject& object) {
    if (!root.contains("controller"))
        return;
    if (!root["controller"].is_string()) {
        Error("", "controller expects a registered type name");
        return;
    }
    std::string type = root["controller"].get<std::string>();
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
    if (entry == nullptr) {
        Error("", fmt::format("unknown controller type '{}'", type));
        return;
    }
    Component& controller = object.AddComponent(entry->create());
    // Without "properties" an empty object is used, and likewise after a wrong type, so ReadFields
    // still runs and the controller's bound widgets are still queued.
    Json properties = root.value("properties", Json::object());
    if (!properties.is_object()) {
        Error("", "properties expects an object");
        properties = Json::object();
    }
    ReadFields(properties, controller, *entry, "", true);
}

// Points each queued reference at its object and empties the queue. It needs the finished tree and
// controller. A path that is empty or "." means the root; a failed reference is reported and the
// rest go on.
void Builder::Resolve(GameObject& root, const std::string& rootPath) {
    for (Pending& p : pending_) {
        std::string where = p.nodePath.empty() ? rootPath : p.nodePath;
        GameObject* target = p.reference.path.empty() || p.reference.path == "." ? &root : root.Find(p.reference.path);
        if (target == nullptr) {
            Error(where, fmt::format("{} '{}' finds no node", p.bound ? "bound widget" : p.reference.field,
                                     p.reference.path));
            continue;
        }
        std::string problem = p.reference.set(*target);
        if (!problem.empty())
            Error(where, fmt::format("{} '{}' {}", p.bound ? "bound widget" : p.reference.field, p.reference.path, problem));
    }
    pending_.clear();
}

// On a missing or damaged file the root stays null. Otherwise the root is set even if errors were
// collected, so callers must look at both.
UITemplates::Result Load(Scene& scene, std::string_view folder, std::string_view id, GameObject* parent, bool screen) {
    UITemplates::Result result;
    std::string file;
    auto json = Parse(folder, id, file, result);
    if (!json)
        return result;
    // Has to come before Build, which looks component types up in the registry.
    UISystem::RegisterComponents();
    // Stays in scope until the function returns, past Resolve, so components are not woken with
    // references still unset.
    Scene::DeferAwake batch(scene);
    Builder builder(scene, file, result, screen);
    GameObject& root = builder.Build(*json, parent, "", 0);
    // Replaces any name the file gives its root.
    root.SetName(std::string(id));
    auto& marker = root.AddComponent<TemplateRoot>();
    marker.id = std::string(id);
    marker.screen = screen;
    if (json->contains("properties") && (*json)["properties"].is_object())
        marker.properties = (*json)["properties"];
    // Comes after Build, so the controller is added to a root whose nodes exist, and before
    // Resolve, so its references are resolved with the others.
    if (screen)
        builder.AddController(*json, root);
    else if (json->contains("controller"))
        builder.Error("", "a row has no controller");
    builder.Resolve(root, "");
    result.root = &root;
    return result;
}

// Cuts the folder and slash off each name: "ui/rows" has 7 characters, so "ui/rows/item" is cut at
// 8 and gives "item". A folder that cannot be listed gives no ids.
std::vector<std::string> Ids(std::string_view folder) {
    std::vector<std::string> ids;
    for (const auto& name : Resources::List(folder).value_or(std::vector<std::string>{}))
        ids.push_back(name.substr(folder.size() + 1));
    return ids;
}

}  // namespace

UITemplates::TextKeyHandler UITemplates::SetTextKeyHandler(TextKeyHandler handler) {
    return std::exchange(g_textKey, std::move(handler));
}

UITemplates::Result UITemplates::LoadScreen(Scene& scene, std::string_view id, GameObject* parent) {
    return Load(scene, kScreens, id, parent, true);
}

UITemplates::Result UITemplates::LoadRow(Scene& scene, std::string_view id, GameObject* parent) {
    return Load(scene, kRows, id, parent, false);
}

UITemplates::Result UITemplates::LoadFrame(Scene& scene, std::string_view id, GameObject* parent) {
    return Load(scene, kFrames, id, parent, true);
}

std::vector<std::string> UITemplates::ScreenIds() { return Ids(kScreens); }
std::vector<std::string> UITemplates::RowIds() { return Ids(kRows); }

bool UITemplates::IsShipped(std::string_view name) {
    if (g_shipped.contains(name))
        return true;
    // The cache uses the same names, so a template already parsed needs no file access. Otherwise
    // the file only has to load, not parse: a damaged template still counts as shipped.
    if (!g_cache.contains(name) && !Resources::LoadText(name))
        return false;
    g_shipped.emplace(name);
    return true;
}

void UITemplates::ClearCache() {
    // Both must go together, or IsShipped would still answer true for names found in the old
    // folder.
    g_cache.clear();
    g_shipped.clear();
}

}  // namespace Pellagon::Platform::UI
