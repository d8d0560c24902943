#pragma once

#include "platform/Color.h"
#include "platform/Scene.h"

#include <map>
#include <string>
#include <string_view>

namespace Pellagon::Platform {

// The named colours of a graphic's material (a highlight colour, a tint); the renderer blends
// each over the graphic by its alpha.
class MaterialTint : public Component {
public:
    void SetColor(std::string_view name, const Color& color) { colors_[std::string(name)] = color; }
    // White (which changes nothing) for a name never set.
    Color GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }

private:
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace Pellagon::Platform
