#include "platform/Scene.h"

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Pellagon::Platform {
namespace {

// A callback that fails is reported and the others still run, as the frame loop does.
template <typename F>
void Guarded(F&& call) {
    try {
        call();
    } catch (...) {
        if (!Engine::HasCurrent())
            throw;
        Engine::Current().Report(std::current_exception());
    }
}

// The walks that run on every frame and every show or hide take plain pointers to the
// components: a component lives as long as its object, and objects are freed only by a sweep,
// which waits while a walk of this thread runs (a frame run from inside a callback).
thread_local int walksRunning = 0;

// Gives every scene its own id, so that a list taken from one is never taken for another's.
std::atomic<std::uint64_t> sceneIds{0};

struct WalkRunning {
    WalkRunning() { ++walksRunning; }
    ~WalkRunning() { --walksRunning; }
    WalkRunning(const WalkRunning&) = delete;
    WalkRunning& operator=(const WalkRunning&) = delete;
};

// The live components of the subtree, taken before any of them runs; with activeOnly, an
// inactive object's subtree is skipped whole.
void CollectPlain(const GameObject& object, std::vector<Component*>& into, bool activeOnly) {
    if (activeOnly && !object.ActiveSelf())
        return;
    if (!object.IsDestroyed())
        for (const auto& component : object.Components())
            into.push_back(component.get());
    for (std::size_t i = 0; i < object.Children().size(); ++i)
        CollectPlain(*object.Children()[i], into, activeOnly);
}

// The components of the active subtree that still have a frame call.
void AppendFrameCalls(const GameObject& object, std::vector<Component*>& into) {
    if (!object.ActiveSelf())
        return;
    if (!object.IsDestroyed())
        for (const auto& component : object.Components())
            if (component->WantsFrameCall())
                into.push_back(component.get());
    for (std::size_t i = 0; i < object.Children().size(); ++i)
        AppendFrameCalls(*object.Children()[i], into);
}

}  // namespace

bool Component::IsDestroyed() const { return object_ == nullptr || object_->IsDestroyed(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (object_ != nullptr)
        ++object_->OwnerScene().enabledChanges_;
    Guarded([this] { SyncEnabled(); });
}

void Component::SyncEnabled() {
    if (awoken_)
        SyncEnabled(!IsDestroyed() && object_->ActiveInHierarchy());
}

void Component::SyncEnabled(bool objectActive) {
    if (!awoken_)
        return;
    bool now = enabled_ && objectActive;
    if (now == enabledNotified_)
        return;
    enabledNotified_ = now;
    if (now) {
        OnEnable();
        return;
    }
    if (!IsDestroyed() && !objectActive)
        StopAllRoutines();
    OnDisable();
}

RoutineId Component::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Current().Routines().Stop(id); }

void Component::StopAllRoutines() {
    if (Engine::HasCurrent())
        Engine::Current().Routines().StopAll(this);
}

GameObject::GameObject(Scene& scene, std::string name, GameObject* parent)
    : scene_(scene), name_(std::move(name)), parent_(parent) {}

std::string GameObject::Path() const {
    return parent_ == nullptr ? name_ : parent_->Path() + "/" + name_;
}

GameObject& GameObject::Root() {
    GameObject* root = this;
    while (root->parent_ != nullptr)
        root = root->parent_;
    return *root;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_)
        if (o == &ancestor)
            return true;
    return false;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_)
        if (!o->active_)
            return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    ++scene_.treeChanges_;
    if (!destroyed_ && (parent_ == nullptr || parent_->ActiveInHierarchy()))
        SyncSubtree();
}

std::vector<std::shared_ptr<Component>> GameObject::SubtreeComponents() {
    std::vector<std::shared_ptr<Component>> all;
    CollectComponents(all, false);
    return all;
}

void GameObject::CollectComponents(std::vector<std::shared_ptr<Component>>& into, bool activeOnly) {
    if (activeOnly && !active_)
        return;
    if (!destroyed_)
        into.insert(into.end(), components_.begin(), components_.end());
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->CollectComponents(into, activeOnly);
}

// The components below an inactive descendant neither were nor become active and enabled, so
// only this object's and its active descendants' are synced.
void GameObject::SyncSubtree() {
    WalkRunning walk;
    std::vector<Component*> all;
    if (!destroyed_)
        for (const auto& component : components_)
            all.push_back(component.get());
    for (std::size_t i = 0; i < children_.size(); ++i)
        CollectPlain(*children_[i], all, true);
    // Every collected object lies on an active path below this one: while the tree is unchanged,
    // each is active in the hierarchy exactly when this object is.
    const std::uint64_t collectedAt = scene_.treeChanges_;
    const bool active = !destroyed_ && ActiveInHierarchy();
    for (Component* component : all)
        Guarded([&] {
            if (scene_.treeChanges_ == collectedAt)
                component->SyncEnabled(active && !component->IsDestroyed());
            else
                component->SyncEnabled();
        });
}

void GameObject::DontDestroyOnLoad() { Root().dontDestroyOnLoad_ = true; }

bool GameObject::SurvivesSceneLoad() const {
    const GameObject* root = this;
    while (root->parent_ != nullptr)
        root = root->parent_;
    return root->dontDestroyOnLoad_;
}

Component& GameObject::AddComponent(std::shared_ptr<Component> component) {
    if (!component)
        throw std::invalid_argument(fmt::format("GameObject::AddComponent: no component given for '{}'", Path()));
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(component);
    ++scene_.treeChanges_;
    if (scene_.deferAwake_ > 0)
        scene_.pendingAwake_.push_back(std::move(component));
    else
        scene_.Awaken(component);
}

GameObject& GameObject::AddChild(std::string name) {
    children_.push_back(std::make_unique<GameObject>(scene_, std::move(name), this));
    ++scene_.treeChanges_;
    NotifyChildrenChanged();
    return *children_.back();
}

GameObject& GameObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(
            fmt::format("GameObject::Child: '{}' has {} children, no index {}", Path(), ChildCount(), index));
    return *children_[static_cast<std::size_t>(index)];
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : children_)
        if (!child->destroyed_ && child->name_ == name)
            return child.get();
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current != nullptr) {
        auto slash = path.find('/');
        current = current->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent_ != nullptr ? parent_->children_ : scene_.roots_;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    int from = SiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to)
        return;
    auto begin = siblings.begin();
    if (from < to)
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    else
        std::rotate(begin + to, begin + from, begin + from + 1);
    ++scene_.treeChanges_;
    if (parent_ != nullptr)
        parent_->NotifyChildrenChanged();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_)
        return;
    if (parent == this || (parent != nullptr && parent->IsDescendantOf(*this)))
        throw std::invalid_argument(
            fmt::format("GameObject::SetParent: '{}' cannot go under itself or its descendant '{}'", Path(),
                        parent->Path()));
    if (parent != nullptr && &parent->scene_ != &scene_)
        throw std::invalid_argument(
            fmt::format("GameObject::SetParent: '{}' and '{}' belong to different scenes", Path(), parent->Path()));
    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& s) { return s.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    GameObject* oldParent = parent_;
    parent_ = parent;
    ++scene_.treeChanges_;
    Siblings().push_back(std::move(self));

    for (auto& component : SubtreeComponents())
        Guarded([&] { component->OnTransformParentChanged(); });
    if (oldParent != nullptr)
        oldParent->NotifyChildrenChanged();
    if (parent_ != nullptr)
        parent_->NotifyChildrenChanged();
    SyncSubtree();
}

void GameObject::NotifyChildrenChanged() {
    auto components = components_;
    for (auto& component : components)
        if (component->awoken_)
            Guarded([&] { component->OnTransformChildrenChanged(); });
}

void GameObject::MarkDestroyed() {
    if (destroyed_)
        return;
    destroyed_ = true;
    ++scene_.treeChanges_;
    scene_.sweepDue_ = true;
    for (auto& component : components_)
        component->StopAllRoutines();
    for (auto& child : children_)
        child->MarkDestroyed();
}

void GameObject::ForEach(const std::function<void(GameObject&)>& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->ForEach(visit);
}

void GameObject::Sweep() {
    for (auto& child : children_)
        child->Sweep();
    auto removed = std::erase_if(children_, [](const auto& child) { return child->destroyed_; });
    if (removed > 0 && !destroyed_)
        NotifyChildrenChanged();
}

Scene::Scene() : id_(++sceneIds) {}

Scene::~Scene() {
    for (auto& root : roots_)
        root->MarkDestroyed();
    // A walk that runs holds no pointer into a scene that goes: sweep it now.
    const int running = std::exchange(walksRunning, 0);
    Sweep();
    walksRunning = running;
}

Scene::DeferAwake::DeferAwake(Scene& scene) : scene_(scene) { ++scene_.deferAwake_; }

Scene::DeferAwake::~DeferAwake() {
    if (--scene_.deferAwake_ > 0)
        return;
    auto pending = std::move(scene_.pendingAwake_);
    scene_.pendingAwake_.clear();
    for (auto& component : pending)
        if (!component->IsDestroyed())
            scene_.Awaken(component);
}

void Scene::Awaken(const std::shared_ptr<Component>& component) {
    component->awoken_ = true;
    Guarded([&] { component->Awake(); });
    Guarded([&] { component->SyncEnabled(); });
}

GameObject& Scene::CreateObject(std::string name) {
    roots_.push_back(std::make_unique<GameObject>(*this, std::move(name), nullptr));
    ++treeChanges_;
    return *roots_.back();
}

void Scene::Destroy(GameObject& object) { object.MarkDestroyed(); }

void Scene::Destroy(GameObject& object, double delaySeconds) {
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    delayed_.push_back({&object, delaySeconds});
}

void Scene::Tick(double deltaSeconds) {
    for (auto& entry : delayed_) {
        entry.remaining -= deltaSeconds;
        if (entry.remaining <= 0)
            entry.object->MarkDestroyed();
    }
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
    DeferAwake batch(*this);
    CloneMap map;
    std::function<GameObject&(const GameObject&, GameObject*)> copyTree = [&](const GameObject& from,
                                                                               GameObject* under) -> GameObject& {
        GameObject& copy = under != nullptr ? under->AddChild(from.name_) : CreateObject(from.name_);
        copy.active_ = from.active_;
        ++treeChanges_;
        copy.flags_ = from.flags_;
        map.objects[&from] = &copy;
        for (const auto& component : from.components_) {
            const ComponentRegistry::Entry* entry = ComponentRegistry::Find(*component);
            if (entry == nullptr) {
                EngineLog::Error(fmt::format("Scene::Instantiate: component {} of '{}' is not registered; the copy "
                                             "goes without it",
                                             ComponentRegistry::TypeName(*component), from.Path()));
                continue;
            }
            std::shared_ptr<Component> made = entry->create();
            made->enabled_ = component->enabled_;
            map.components[component.get()] = made.get();
            copy.Attach(made);
        }
        for (const auto& child : from.children_)
            if (!child->destroyed_)
                copyTree(*child, &copy);
        return copy;
    };
    GameObject& root = copyTree(original, parent);
    for (const auto& [from, to] : map.components)
        ComponentRegistry::Find(*from)->fields.CopyAll(*from, *to, map);
    return root;
}

void Scene::Load(const std::function<void(Scene&)>& build) {
    for (auto& root : roots_)
        if (!root->dontDestroyOnLoad_)
            root->MarkDestroyed();
    Sweep();
    build(*this);
}

GameObject* Scene::FindObject(std::string_view name) const {
    for (const auto& root : roots_)
        if (!root->IsDestroyed() && root->Name() == name)
            return root.get();
    return nullptr;
}

void Scene::ForEachComponent(const std::function<void(Component&)>& visit) {
    std::vector<std::shared_ptr<Component>> all;
    for (std::size_t i = 0; i < roots_.size(); ++i)
        roots_[i]->CollectComponents(all, false);
    for (const auto& component : all)
        if (!component->IsDestroyed() && component->awoken_)
            visit(*component);
}

// Hidden screens hold most of the scene's components and none of them can run, so their
// subtrees are not collected at all; nor are the components whose type has nothing to do in a frame.
// Every change that could add, drop or reorder one of the list counts in treeChanges_, and a
// component is freed only by a sweep, which counts too: so the list holds while the count stands.
void Scene::CollectFrameCalls() {
    auto due = std::make_shared<std::vector<Component*>>();
    for (std::size_t i = 0; i < roots_.size(); ++i)
        AppendFrameCalls(*roots_[i], *due);
    frameCalls_ = std::move(due);
    frameCallsAt_ = treeChanges_;
}

void Scene::ForEachFrameComponent(const std::function<void(Component&)>& visit) {
    WalkRunning walk;
    if (frameCalls_ == nullptr || frameCallsAt_ != treeChanges_)
        CollectFrameCalls();
    const std::shared_ptr<const std::vector<Component*>> due = frameCalls_;
    // Each listed object is active in the hierarchy while the tree is as it was listed; a call
    // that changes the tree makes the later ones look again. A Start already run leaves its
    // component in the list until the tree next changes.
    const std::uint64_t collectedAt = treeChanges_;
    for (Component* component : *due) {
        if (component->IsDestroyed() || !component->awoken_ || !component->WantsFrameCall())
            continue;
        if (treeChanges_ == collectedAt ? component->Enabled() : component->IsActiveAndEnabled())
            visit(*component);
    }
}

void Scene::Sweep() {
    // A frame without a destruction leaves the tree as it is: no walk of it. While a walk runs,
    // the next sweep frees what was destroyed.
    if (!sweepDue_ || walksRunning > 0)
        return;
    sweepDue_ = false;
    // OnDestroy first, for every destroyed object, then free them; OnDestroy may destroy others,
    // which go in the next sweep.
    std::erase_if(delayed_, [](const DelayedDestroy& entry) { return entry.object->destroyed_; });
    std::vector<std::shared_ptr<Component>> dying;
    for (auto& root : roots_)
        root->ForEach([&](GameObject& o) {
            if (o.destroyed_)
                dying.insert(dying.end(), o.components_.begin(), o.components_.end());
        });
    for (auto& component : dying)
        if (component->enabledNotified_) {
            component->enabledNotified_ = false;
            Guarded([&] { component->OnDisable(); });
        }
    for (auto& component : dying)
        if (component->awoken_)
            Guarded([&] { component->OnDestroy(); });
    for (auto& component : dying)
        component->object_ = nullptr;
    ++treeChanges_;
    for (auto& root : roots_)
        root->Sweep();
    std::erase_if(roots_, [](const auto& root) { return root->destroyed_; });
}

}  // namespace Pellagon::Platform
