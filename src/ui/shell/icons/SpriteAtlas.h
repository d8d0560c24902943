#pragma once

#include "platform/ui/SpriteLibrary.h"

#include <optional>
#include <string>
#include <string_view>

namespace Pellagon {

// A folder of the UI's sprites, served as one atlas.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string path) : path_(std::move(path)) {}
    // The folder exists or the style table draws sprites in it; nullopt otherwise.
    static std::optional<SpriteAtlas> Load(std::string_view path);
    const Platform::UI::Sprite* GetSprite(std::string_view name) const;

private:
    std::string path_;
    // The sprite's full name, built in place on each look-up (the UI's thread only).
    mutable std::string fullName_;
};

}  // namespace Pellagon
