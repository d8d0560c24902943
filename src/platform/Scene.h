#pragma once

#include "platform/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon::Platform {

class GameObject;
class Scene;

using RoutineId = std::uint64_t;

// Behaviour attached to a scene object. The engine calls Awake when the component is added,
// Start before its first Update, Update once a frame while its object is active, and OnDestroy when
// its object is destroyed. OnEnable comes right after Awake when the component is active and
// enabled, and OnEnable/OnDisable whenever that changes (noticed at the start of the next frame's
// callbacks, and OnDisable before OnDestroy). Held by shared pointer so that a weak reference can
// tell it is gone.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    GameObject& Object() const { return *object_; }
    bool IsDestroyed() const;
    bool IsActiveAndEnabled() const;
    bool enabled = true;

    // Starts a routine owned by this component: it runs at once up to its first wait, then one
    // step a frame, and ends with the component.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    // Sends OnEnable or OnDisable when the active-and-enabled state differs from the last one sent.
    void SyncEnabled();

    GameObject* object_ = nullptr;
    bool started_ = false;
    bool enabledNotified_ = false;
};

class GameObject {
public:
    // Hidden objects are left out of listings; unsaved ones are never written with a scene.
    enum HideFlags : unsigned { None = 0, HideInHierarchy = 1, DontSave = 2, HideAndDontSave = 3 };

    GameObject(Scene& scene, std::string name, GameObject* parent);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& OwnerScene() const { return scene_; }
    GameObject* Parent() const { return parent_; }

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active) { active_ = active; }

    unsigned Flags() const { return flags_; }
    void SetFlags(unsigned flags) { flags_ = flags; }

    // The object (with its children) outlives the loading of another scene.
    void DontDestroyOnLoad();
    bool SurvivesSceneLoad() const;

    bool IsDestroyed() const { return destroyed_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()))
                return typed;
        return nullptr;
    }

    template <typename T>
    std::shared_ptr<T> GetComponentShared() const {
        for (const auto& c : components_)
            if (auto typed = std::dynamic_pointer_cast<T>(c))
                return typed;
        return nullptr;
    }

    GameObject& AddChild(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    GameObject* FindChild(std::string_view name) const;
    // A slash-separated path of child names below this object ("Panel/Buttons/Ok").
    GameObject* Find(std::string_view path) const;

    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;
    void Attach(std::shared_ptr<Component> component);
    void MarkDestroyed();
    void Sweep();
    void ForEach(const std::function<void(GameObject&)>& visit);

    Scene& scene_;
    std::string name_;
    GameObject* parent_;
    bool active_ = true;
    bool dontDestroyOnLoad_ = false;
    bool destroyed_ = false;
    unsigned flags_ = None;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// The loaded scene: root objects in creation order. Destroying an object marks it at once and
// removes it at the end of the frame.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    GameObject& CreateObject(std::string name);
    void Destroy(GameObject& object);

    // Loads another scene: every object not marked to survive is destroyed, then build fills it.
    void Load(const std::function<void(Scene&)>& build);

    // The first active component of type T, depth first in creation order; destroyed ones skipped.
    template <typename T>
    std::shared_ptr<T> FindFirstComponent() const {
        for (const auto& root : roots_) {
            if (auto found = FindIn<T>(*root))
                return found;
        }
        return nullptr;
    }

    GameObject* FindObject(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

    // Calls visit on every live component of every active object, depth first.
    void ForEachActiveComponent(const std::function<void(Component&)>& visit);
    void ForEachComponent(const std::function<void(Component&)>& visit);

    // Removes what was destroyed, calling OnDestroy first.
    void Sweep();

private:
    template <typename T>
    static std::shared_ptr<T> FindIn(const GameObject& object) {
        if (object.IsDestroyed() || !object.ActiveSelf())
            return nullptr;
        if (auto found = object.GetComponentShared<T>())
            return found;
        for (const auto& child : object.Children())
            if (auto found = FindIn<T>(*child))
                return found;
        return nullptr;
    }

    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Pellagon::Platform
