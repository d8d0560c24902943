/*
 * Opens a sprite folder as an atlas and looks its sprites up in the shared library by full name.
 */
#include "ui/shell/icons/SpriteAtlas.h"

namespace Pellagon {

using Platform::UI::Sprite;
using Platform::UI::SpriteLibrary;

std::optional<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
    if (!SpriteLibrary::Instance().HasFolder(path))
        return std::nullopt;
    return SpriteAtlas(std::string(path));
}

const Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    if (name.empty())
        return nullptr;
    // Assigning into the member lets repeated look-ups reuse its storage.
    fullName_.assign(path_).append("/").append(name);
    return SpriteLibrary::Instance().Find(fullName_);
}

}  // namespace Pellagon
