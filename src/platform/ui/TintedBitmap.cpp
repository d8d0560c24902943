#include "platform/ui/TintedBitmap.h"

#include "platform/ui/SoftwareRenderer.h"

namespace Pellagon::Platform::UI {

const Bitmap& TintedBitmap::Tinted(Color tint) {
    if (!made_ || !(tint == tint_)) {
        tinted_ = SoftwareRenderer::Premultiplied(source_, tint);
        tint_ = tint;
        made_ = true;
    }
    return tinted_;
}

}  // namespace Pellagon::Platform::UI
