#pragma once

#include "platform/Scene.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon::Platform::UI {

// Builds node trees from the JSON templates under resources/ui: a screen by its id
// (ui/screens/<id>.json) or a list row (ui/rows/<id>.json). A node has a "name", an "active" flag,
// a "rect" ("anchors" [min x, min y, max x, max y], "pivot", "pos", "size", "offsets" [left,
// bottom, right, top], "scale", "rotation"; without a size a node spans its anchors),
// "components" (each a registered "type" and its
// fields) and "children", or a row "template" to build in its place. A screen's root also names
// its "controller" (a registered component type, whose fields its "properties" give). References
// are paths from the template's root, resolved before any Awake; the bound widgets of the
// controller and of every component must all resolve. Errors name file, node path and field: a file that does not parse builds
// nothing, a bad field keeps its default and the rest loads. Each error is logged.
class UITemplates {
public:
    struct Result {
        GameObject* root = nullptr;
        std::vector<std::string> errors;
    };

    // What a template's "key" on a text does (attach the localised text); set by the app. Gives
    // the handler it replaces, for a test to put back.
    using TextKeyHandler = std::function<void(GameObject& label, const std::string& key)>;
    static TextKeyHandler SetTextKeyHandler(TextKeyHandler handler);

    static Result LoadScreen(Scene& scene, std::string_view id, GameObject* parent = nullptr);
    static Result LoadRow(Scene& scene, std::string_view id, GameObject* parent = nullptr);
    // A template directly in ui/ (ui/<id>.json, the screen frame), built as a screen's is.
    static Result LoadFrame(Scene& scene, std::string_view id, GameObject* parent = nullptr);
    // The ids of every screen and row template shipped.
    static std::vector<std::string> ScreenIds();
    static std::vector<std::string> RowIds();
    // Whether a template file of that resource name ("ui/screens/<id>") is shipped; a file found is
    // remembered like the parsed templates, since screens ask on every refresh of their buttons.
    static bool IsShipped(std::string_view name);
    // Parsed templates and the files found are kept; this forgets them (the resources folder
    // changed).
    static void ClearCache();
};

}  // namespace Pellagon::Platform::UI
