#pragma once

#include "platform/Engine.h"
#include "platform/Scene.h"

#include <boost/core/demangle.hpp>

#include <memory>
#include <typeinfo>

namespace Pellagon {

// A scene component of which one lives: found in the scene, else created on a hidden object that
// survives scene loads. A later duplicate (say in a scene loaded again) destroys its own object.
// Main thread only, like every scene object. A subclass with its own Awake calls this one first.
template <class T>
class SceneSingleton : public Platform::Component {
public:
    static T& Instance() {
        if (T* present = Present())
            return *present;
        Platform::Scene& scene = Platform::Engine::Current().ActiveScene();
        if (auto found = scene.FindFirstComponent<T>()) {
            instance_ = found;
            return *found;
        }
        Platform::GameObject& object = scene.CreateObject(boost::core::demangle(typeid(T).name()));
        object.SetFlags(Platform::GameObject::HideAndDontSave);
        return object.AddComponent<T>();  // its Awake stores the instance
    }

    void Awake() override {
        Object().DontDestroyOnLoad();
        T* present = Present();
        if (present != nullptr && present != this) {
            Object().OwnerScene().Destroy(Object());
            return;
        }
        instance_ = std::static_pointer_cast<T>(shared_from_this());
    }

private:
    // An instance whose object was destroyed counts as missing.
    static T* Present() {
        auto held = instance_.lock();
        if (!held || held->IsDestroyed())
            return nullptr;
        return held.get();
    }

    static inline std::weak_ptr<T> instance_;
};

}  // namespace Pellagon
