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
    return SpriteLibrary::Instance().Find(path_ + "/" + std::string(name));
}

}  // namespace Pellagon
