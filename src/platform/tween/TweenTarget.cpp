#include "platform/tween/TweenTarget.h"

#include "platform/Scene.h"

namespace Pellagon::Platform {
namespace {

// Marks an object as a tween target so that its tweens can tell when it is destroyed.
class TweenLifetime : public Component {};

}  // namespace

TweenTarget::TweenTarget(const Component& component) : key_(&component), life_(component.weak_from_this()) {
    followsLife_ = !life_.expired();
}

TweenTarget::TweenTarget(GameObject& object) : key_(&object) {
    auto* lifetime = object.GetComponent<TweenLifetime>();
    if (lifetime == nullptr)
        lifetime = &object.AddComponent<TweenLifetime>();
    life_ = lifetime->weak_from_this();
    followsLife_ = true;
}

TweenTarget TweenTarget::Key(const void* key) {
    TweenTarget target;
    target.key_ = key;
    return target;
}

bool TweenTarget::Alive() const {
    if (!followsLife_)
        return true;
    auto life = life_.lock();
    return life && !life->IsDestroyed();
}

}  // namespace Pellagon::Platform
