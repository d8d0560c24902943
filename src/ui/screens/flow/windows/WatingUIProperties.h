#pragma once

#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// How long the waiting overlay may stay, in seconds of real time; -1 for as long as its opener
// keeps it.
class WatingUIProperties : public UIFramework::PanelProperties {
public:
    float Timeout = -1;

    WatingUIProperties() = default;
    explicit WatingUIProperties(float timeout) : Timeout(timeout) {}

    template <class R>
    static void DeclareFields(UIFramework::RecordFields<R>& fields) {
        PanelProperties::DeclareFields(fields);
        fields.Add("Timeout", &WatingUIProperties::Timeout);
    }
};

}  // namespace Pellagon
