#pragma once

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/ColorTransform.h"

#include <map>
#include <string>
#include <string_view>

namespace Pellagon::Platform {

// The named colours of the material of its object's graphics (a highlight colour, a tint); the
// renderer lays each over their pixels by its alpha, in the order of the names.
class MaterialTint : public Component, public UI::IColorEffect {
public:
    void SetColor(std::string_view name, const Color& color) { colors_[std::string(name)] = color; }
    // White (which changes nothing) for a name never set.
    Color GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }
    UI::ColorTransform Effect() const override;

private:
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace Pellagon::Platform
