/*
 * Premultiplies the source on the first call or when the tint or effect changes, overwriting the
 * one copy that earlier returned references share.
 */
#include "platform/ui/TintedBitmap.h"

#include "platform/ui/SoftwareRenderer.h"

namespace Pellagon::Platform::UI {

const Bitmap& TintedBitmap::Tinted(Color tint, const ColorTransform& effect) {
    if (!made_ || !(tint == tint_) || !(effect == effect_)) {
        tinted_ = SoftwareRenderer::Premultiplied(source_, tint, effect);
        tint_ = tint;
        effect_ = effect;
        made_ = true;
    }
    return tinted_;
}

}  // namespace Pellagon::Platform::UI
