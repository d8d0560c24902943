/*
 * Carries the message of one tip to the toast window, which logs a warning and shows no row when
 * it is empty.
 */
#pragma once

#include "ui/shell/frame/ScreenProperties.h"

#include <string>

namespace Pellagon {

// One tip of the toast window.
class TipProperties : public UIFramework::WindowProperties {
public:
    std::string message;

    TipProperties() = default;
    // Explicit, so a bare string never turns into a record unnoticed.
    explicit TipProperties(std::string message) : message(std::move(message)) {}

    template <class R>
    static void DeclareFields(UIFramework::RecordFields<R>& fields) {
        WindowProperties::DeclareFields(fields);
        fields.Add("message", &TipProperties::message);
    }
};

}  // namespace Pellagon
