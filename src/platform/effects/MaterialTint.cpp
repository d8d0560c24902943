#include "platform/effects/MaterialTint.h"

namespace Pellagon::Platform {

Color MaterialTint::GetColor(std::string_view name) const {
    auto found = colors_.find(name);
    return found == colors_.end() ? Color::White() : found->second;
}

}  // namespace Pellagon::Platform
