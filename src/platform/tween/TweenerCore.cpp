/*
 * Turns a time within the loop into the 0..1 progress that Apply takes.
 */
#include "platform/tween/TweenerCore.h"

namespace Pellagon::Platform {

void TweenerCore::RenderLocal(double, double to, bool forward, bool, bool) {
    // Avoids dividing by zero: a tween without length jumps to its end, or to its start when
    // played backward.
    if (duration <= kEpsilon)
        Apply(forward ? 1 : 0);
    else
        Apply(to >= duration ? 1 : to / duration);
}

}  // namespace Pellagon::Platform
