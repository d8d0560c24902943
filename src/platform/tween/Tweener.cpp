/*
 * Applies settings made through a Tweener handle to the core behind it. A handle whose core is
 * gone ignores them, and each setter returns the handle so that calls can be chained.
 */
#include "platform/tween/Tweener.h"

#include "platform/EngineLog.h"
#include "platform/tween/TweenTexts.h"
#include "platform/tween/TweenerCore.h"

#include <fmt/format.h>

namespace Pellagon::Platform {
namespace {

// Settings that change where a tween starts mean nothing once it has started.
bool NotStarted(const TweenerCore& core, std::string_view what) {
    if (!core.Started())
        return true;
    EngineLog::Warning(fmt::format(fmt::runtime(TweenTexts::AlreadyStarted), what));
    return false;
}

}  // namespace

// Casting an empty pointer gives an empty one, so callers must test the result.
std::shared_ptr<TweenerCore> Tweener::Value() const { return std::static_pointer_cast<TweenerCore>(Core()); }

Tweener& Tweener::SetEase(Ease ease) {
    if (auto core = Value())
        core->ease = ease;
    return *this;
}

Tweener& Tweener::From(bool relative) {
    auto core = Value();
    // Active is tested first, so an inactive tween is passed over without the warning.
    if (core && core->Active() && NotStarted(*core, "From"))
        core->From(relative);
    return *this;
}

Tweener& Tweener::SetRelative(bool relative) {
    auto core = Value();
    if (core && NotStarted(*core, "SetRelative"))
        core->relative = relative;
    return *this;
}

// Unlike SetRelative, allowed after the start.
Tweener& Tweener::SetSnapping(bool snapping) {
    if (auto core = Value())
        core->snapping = snapping;
    return *this;
}

}  // namespace Pellagon::Platform
