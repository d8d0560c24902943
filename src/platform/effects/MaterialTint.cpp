/*
 * Combines the named colours into one transform.
 */
#include "platform/effects/MaterialTint.h"

namespace Pellagon::Platform {

Color MaterialTint::GetColor(std::string_view name) const {
    auto found = colors_.find(name);
    return found == colors_.end() ? Color::White() : found->second;
}

UI::ColorTransform MaterialTint::Effect() const {
    UI::ColorTransform effect;
    // The map's sorted keys fix the order of layering, whatever order the colours were set in.
    for (const auto& [name, color] : colors_)
        effect = UI::ColorTransform::Over(color) * effect;
    return effect;
}

}  // namespace Pellagon::Platform
