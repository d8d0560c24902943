#pragma once

#include "platform/ui/Bitmap.h"

namespace Pellagon::Platform::UI {

// A bitmap and a copy of it as the renderer draws it: tinted, with premultiplied alpha. The copy
// is made again only when the tint changes, so that a frame draws without touching the tint.
class TintedBitmap {
public:
    TintedBitmap() = default;
    explicit TintedBitmap(Bitmap source) : source_(std::move(source)) {}

    const Bitmap& Source() const { return source_; }
    // The source under the tint, premultiplied.
    const Bitmap& Tinted(Color tint);

private:
    Bitmap source_;
    Bitmap tinted_;
    Color tint_;
    bool made_ = false;
};

}  // namespace Pellagon::Platform::UI
