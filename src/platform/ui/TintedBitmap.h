#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/ColorTransform.h"

namespace Pellagon::Platform::UI {

// A bitmap and a copy of it as the renderer draws it: tinted, through its colour effect, with
// premultiplied alpha. The copy is made again only when the tint or the effect changes, so that a
// frame draws without touching the pixels.
class TintedBitmap {
public:
    TintedBitmap() = default;
    explicit TintedBitmap(Bitmap source) : source_(std::move(source)) {}

    const Bitmap& Source() const { return source_; }
    // The source under the tint and the effect, premultiplied.
    const Bitmap& Tinted(Color tint, const ColorTransform& effect = {});

private:
    Bitmap source_;
    Bitmap tinted_;
    Color tint_;
    ColorTransform effect_;
    bool made_ = false;
};

}  // namespace Pellagon::Platform::UI
