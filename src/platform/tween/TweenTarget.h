#pragma once

#include <memory>

namespace Pellagon::Platform {

class Component;
class GameObject;

// What a tween is registered under: tweens are killed and queried by it, and a scene target
// that is destroyed stops its tweens silently. Two targets are the same when they name the same
// object.
class TweenTarget {
public:
    TweenTarget() = default;  // no target
    // Implicit: components (widgets, channels) are the usual targets.
    TweenTarget(const Component& component);
    // An object target; its lifetime is followed through a small component put on the object.
    TweenTarget(GameObject& object);
    // Anything else, kept alive by its owner for as long as its tweens run.
    static TweenTarget Key(const void* key);

    bool IsSet() const { return key_ != nullptr; }
    bool Alive() const;
    bool operator==(const TweenTarget& other) const { return key_ == other.key_; }

private:
    const void* key_ = nullptr;
    // The component whose life the target follows (none: it always lives).
    std::weak_ptr<const Component> life_;
    const Component* lifeOf_ = nullptr;
};

}  // namespace Pellagon::Platform
