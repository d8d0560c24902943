#pragma once

#include "platform/FieldList.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Pellagon::Platform::UI {

// Marks the root of a node tree built from a template: its id (a screen's is its name) and the
// template's properties for the screen frame above the toolkit to read.
class TemplateRoot final : public Component {
public:
    std::string id;
    bool screen = false;
    nlohmann::json properties = nlohmann::json::object();

    static void DeclareFields(FieldList& fields) {
        fields.Add("id", &TemplateRoot::id).Add("screen", &TemplateRoot::screen);
    }
    // The id of the template the node came from ("" outside any).
    static std::string IdOf(const GameObject& object) {
        const TemplateRoot* root = object.GetComponentInParent<TemplateRoot>();
        return root != nullptr ? root->id : std::string{};
    }
};

}  // namespace Pellagon::Platform::UI
