#include "platform/tween/TweenTarget.h"

#include "platform/Scene.h"

namespace Pellagon::Platform {
namespace {

// Marks an object as a tween target so that its tweens can tell when it is destroyed.
class TweenLifetime : public Component {};

}  // namespace

TweenTarget::TweenTarget(const Component& component) : key_(&component), life_(component.weak_from_this()) {
    if (!life_.expired())
        lifeOf_ = &component;
}

TweenTarget::TweenTarget(GameObject& object) : key_(&object) {
    auto* lifetime = object.GetComponent<TweenLifetime>();
    if (lifetime == nullptr)
        lifetime = &object.AddComponent<TweenLifetime>();
    life_ = lifetime->weak_from_this();
    lifeOf_ = lifetime;
}

TweenTarget TweenTarget::Key(const void* key) {
    TweenTarget target;
    target.key_ = key;
    return target;
}

// Asked for every tween on every step. Tweens run on the main thread, the one that frees
// components: while the weak pointer has not expired the component stands, so its flag is read
// without the atomic share a lock would take.
bool TweenTarget::Alive() const { return lifeOf_ == nullptr || (!life_.expired() && !lifeOf_->IsDestroyed()); }

}  // namespace Pellagon::Platform
