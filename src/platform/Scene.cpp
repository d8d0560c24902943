#include "platform/Scene.h"

#include "platform/Engine.h"

#include <algorithm>

namespace Pellagon::Platform {

bool Component::IsDestroyed() const { return object_ == nullptr || object_->IsDestroyed(); }

bool Component::IsActiveAndEnabled() const {
    return enabled && !IsDestroyed() && object_->ActiveInHierarchy();
}

void Component::SyncEnabled() {
    bool now = IsActiveAndEnabled();
    if (now == enabledNotified_)
        return;
    enabledNotified_ = now;
    if (now)
        OnEnable();
    else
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

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_)
        if (!o->active_)
            return false;
    return true;
}

void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->parent_ != nullptr)
        root = root->parent_;
    root->dontDestroyOnLoad_ = true;
}

bool GameObject::SurvivesSceneLoad() const {
    const GameObject* root = this;
    while (root->parent_ != nullptr)
        root = root->parent_;
    return root->dontDestroyOnLoad_;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(component);
    component->Awake();
    component->SyncEnabled();
}

GameObject& GameObject::AddChild(std::string name) {
    children_.push_back(std::make_unique<GameObject>(scene_, std::move(name), this));
    return *children_.back();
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

void GameObject::MarkDestroyed() {
    if (destroyed_)
        return;
    destroyed_ = true;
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
    std::erase_if(children_, [](const auto& child) { return child->destroyed_; });
}

Scene::~Scene() {
    for (auto& root : roots_)
        root->MarkDestroyed();
    Sweep();
}

GameObject& Scene::CreateObject(std::string name) {
    roots_.push_back(std::make_unique<GameObject>(*this, std::move(name), nullptr));
    return *roots_.back();
}

void Scene::Destroy(GameObject& object) { object.MarkDestroyed(); }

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
        roots_[i]->ForEach([&](GameObject& o) {
            if (!o.IsDestroyed())
                all.insert(all.end(), o.components_.begin(), o.components_.end());
        });
    for (auto& component : all)
        if (!component->IsDestroyed())
            visit(*component);
}

void Scene::ForEachActiveComponent(const std::function<void(Component&)>& visit) {
    ForEachComponent([&](Component& c) {
        if (c.IsActiveAndEnabled())
            visit(c);
    });
}

void Scene::Sweep() {
    // OnDestroy first, for every destroyed object, then free them; OnDestroy may destroy others,
    // which go in the next sweep.
    std::vector<std::shared_ptr<Component>> dying;
    for (auto& root : roots_)
        root->ForEach([&](GameObject& o) {
            if (o.destroyed_)
                dying.insert(dying.end(), o.components_.begin(), o.components_.end());
        });
    for (auto& component : dying)
        if (component->enabledNotified_) {
            component->enabledNotified_ = false;
            component->OnDisable();
        }
    for (auto& component : dying)
        component->OnDestroy();
    for (auto& component : dying)
        component->object_ = nullptr;
    for (auto& root : roots_)
        root->Sweep();
    std::erase_if(roots_, [](const auto& root) { return root->destroyed_; });
}

}  // namespace Pellagon::Platform
