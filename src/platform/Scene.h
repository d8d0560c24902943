#pragma once

#include "platform/Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Pellagon::Platform {

class GameObject;
class Scene;

using RoutineId = std::uint64_t;

// Behaviour attached to a scene object. The engine calls Awake when the component is added (or,
// for a template or a clone, once the whole tree is built and its references are set), Start
// before its first Update, Update once a frame while its object is active, and OnDestroy when its
// object is destroyed. OnEnable and OnDisable run at once whenever the active-and-enabled state
// changes (OnEnable right after Awake, OnDisable before OnDestroy); deactivating the object also
// stops the component's routines. Held by shared pointer so that a weak reference can tell it is
// gone.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    GameObject& Object() const { return *object_; }
    bool IsDestroyed() const;
    bool IsActiveAndEnabled() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Builds a component that takes only the frame calls its type declares: the engine calls Start
    // and Update on a T only when T (or a base between it and Component) overrides them. One built
    // any other way takes both.
    template <typename T, typename... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Component& base = *component;
        base.takesStart_ = Overrides(&T::Start);
        base.takesUpdate_ = Overrides(&T::Update);
        return component;
    }

    // Starts a routine owned by this component: it runs at once up to its first wait, then one
    // step a frame, and ends with the component.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Whether the frame walk still has a call for the component: a Start not yet run, or Update.
    bool WantsFrameCall() const { return takesUpdate_ || (takesStart_ && !started_); }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // The object (or an ancestor) moved to another parent.
    virtual void OnTransformParentChanged() {}
    // A child of the object was added, removed, moved away or given another sibling index.
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    // Sends OnEnable or OnDisable when the active-and-enabled state differs from the last one sent.
    void SyncEnabled();
    // The same, told whether the object is live and active in the hierarchy (a walk knows it).
    void SyncEnabled(bool objectActive);

    // A frame call a type inherits unchanged from Component has Component's member type.
    template <typename Member>
    static constexpr bool Overrides(Member) {
        return !std::is_same_v<Member, void (Component::*)()>;
    }

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;
    bool takesStart_ = true;
    bool takesUpdate_ = true;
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
    // The names from the root down, slash-separated ("Frame/Panel/okBtn"), for messages.
    std::string Path() const;
    Scene& OwnerScene() const { return scene_; }
    GameObject* Parent() const { return parent_; }
    GameObject& Root();
    bool IsDescendantOf(const GameObject& ancestor) const;

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    // Notifies the components of the subtree whose state changes at once; deactivation also
    // stops their routines.
    void SetActive(bool active);

    unsigned Flags() const { return flags_; }
    void SetFlags(unsigned flags) { flags_ = flags; }

    // The object (with its children) outlives the loading of another scene.
    void DontDestroyOnLoad();
    bool SurvivesSceneLoad() const;

    bool IsDestroyed() const { return destroyed_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = Component::Create<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // Adds an already built component (the template loader and the clone build them by type name).
    Component& AddComponent(std::shared_ptr<Component> component);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            // A final type has no subclasses, so comparing the exact type spares a cast walking
            // each component's bases; the walks to find screens and rects are hot.
            if constexpr (std::is_final_v<T>) {
                if (typeid(*c) == typeid(T))
                    return static_cast<T*>(c.get());
            } else if (auto* typed = dynamic_cast<T*>(c.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::shared_ptr<T> GetComponentShared() const {
        for (const auto& c : components_)
            if (auto typed = std::dynamic_pointer_cast<T>(c))
                return typed;
        return nullptr;
    }

    // The first T on this object or below it, depth first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (destroyed_ || (!includeInactive && !active_))
            return nullptr;
        if (T* found = GetComponent<T>())
            return found;
        for (const auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // The first T on this object or an ancestor.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_)
            if (T* found = o->GetComponent<T>())
                return found;
        return nullptr;
    }

    GameObject& AddChild(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject& Child(int index) const;
    GameObject* FindChild(std::string_view name) const;
    // A slash-separated path of child names below this object ("Panel/Buttons/Ok").
    GameObject* Find(std::string_view path) const;

    // Position among the siblings (the scene's roots for a root); drawing and hit order follow it.
    int SiblingIndex() const;
    // Moves the object to that place among its siblings, clamped to the first and last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Moves the object, with its subtree, to the end of another parent's children (a root for
    // nullptr). Throws when the new parent is the object itself or below it.
    void SetParent(GameObject* parent);

    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // What MayHave (ComponentCast.h) last found of the parts the object's components have, with
    // how many components and part kinds there were then.
    struct PartsSeen {
        std::uint64_t mask = 0;
        std::size_t components = 0;
        std::uint32_t kinds = 0;
    };
    PartsSeen& SeenParts() const { return partsSeen_; }

private:
    friend class Scene;
    void Attach(std::shared_ptr<Component> component);
    void MarkDestroyed();
    void Sweep();
    void ForEach(const std::function<void(GameObject&)>& visit);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    // Every live component of the subtree, taken before any of them runs.
    std::vector<std::shared_ptr<Component>> SubtreeComponents();
    // Appends the live components of the subtree; with activeOnly, an inactive object's subtree
    // is skipped whole.
    void CollectComponents(std::vector<std::shared_ptr<Component>>& into, bool activeOnly);
    void SyncSubtree();
    void NotifyChildrenChanged();

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (destroyed_ || (!includeInactive && !active_))
            return;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()))
                found.push_back(typed);
        for (const auto& child : children_)
            child->CollectInChildren(found, includeInactive);
    }

    Scene& scene_;
    std::string name_;
    GameObject* parent_;
    bool active_ = true;
    bool dontDestroyOnLoad_ = false;
    bool destroyed_ = false;
    unsigned flags_ = None;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    mutable PartsSeen partsSeen_;
};

// The loaded scene: root objects in creation order. Destroying an object marks it at once and
// removes it at the end of the frame (or after a delay of scaled time).
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    GameObject& CreateObject(std::string name);
    void Destroy(GameObject& object);
    void Destroy(GameObject& object, double delaySeconds);

    // A deep copy of the object and its subtree under parent (a root for nullptr): names, active
    // flags and every component with its declared fields. References into the copied subtree
    // point at the copies; other references are kept. Awake runs once the copy is complete.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

    // While one is alive, added components wait for their Awake until the last one ends, so that a
    // tree can be built and its references set first.
    class DeferAwake {
    public:
        explicit DeferAwake(Scene& scene);
        ~DeferAwake();
        DeferAwake(const DeferAwake&) = delete;
        DeferAwake& operator=(const DeferAwake&) = delete;

    private:
        Scene& scene_;
    };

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

    // What a list taken from the tree depends on, counted by the scene where each change is made:
    // the tree's shape and active flags (an object added, moved, reordered, activated,
    // deactivated, destroyed or swept, a component added) and the components' enabled flags. A
    // list taken at equal counts of the same scene (no other scene shares its id) still holds.
    struct Version {
        std::uint64_t scene = 0;
        std::uint64_t tree = 0;
        std::uint64_t enabled = 0;
        bool operator==(const Version&) const = default;
    };
    Version CurrentVersion() const { return {id_, treeChanges_, enabledChanges_}; }

    // Calls visit on every live, active and enabled component that still has a frame call (a
    // Start to run, or an Update), depth first.
    void ForEachFrameComponent(const std::function<void(Component&)>& visit);
    void ForEachComponent(const std::function<void(Component&)>& visit);

    // Counts down the delayed destructions by the frame's scaled time.
    void Tick(double deltaSeconds);
    // Removes what was destroyed, calling OnDestroy first.
    void Sweep();

private:
    friend class Component;
    friend class GameObject;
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
    void Awaken(const std::shared_ptr<Component>& component);
    void CollectFrameCalls();

    struct DelayedDestroy {
        GameObject* object;
        double remaining;
    };

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<DelayedDestroy> delayed_;
    std::vector<std::shared_ptr<Component>> pendingAwake_;
    int deferAwake_ = 0;
    bool sweepDue_ = false;  // an object was destroyed since the last sweep
    const std::uint64_t id_;
    std::uint64_t treeChanges_ = 0;
    std::uint64_t enabledChanges_ = 0;
    // The components with a frame call, as the tree stood at frameCallsAt_; shared with a walk
    // that runs, so that a frame run from a callback can take a fresh list meanwhile.
    std::shared_ptr<const std::vector<Component*>> frameCalls_;
    std::uint64_t frameCallsAt_ = 0;
};

}  // namespace Pellagon::Platform
