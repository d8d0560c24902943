#pragma once

#include "ui/shell/frame/ScreenProperties.h"

#include <string>

namespace Pellagon {

// The creation screen's record: the screen its return button goes back to.
class CreateUIProperties : public UIFramework::PanelProperties {
public:
    std::string lastUIName;

    CreateUIProperties() = default;
    explicit CreateUIProperties(std::string lastUIName) : lastUIName(std::move(lastUIName)) {}

    template <class R>
    static void DeclareFields(UIFramework::RecordFields<R>& fields) {
        PanelProperties::DeclareFields(fields);
        fields.Add("lastUIName", &CreateUIProperties::lastUIName);
    }
};

}  // namespace Pellagon
