/*
 * Lends out components of cloned objects and takes them back, so that clones are made only when no
 * free one is left. InitComponentPool must succeed before a copy can be created; after that a copy
 * moves from the free list to the handed-out list and back. Both lists hold weak pointers, so the
 * pool doesn't keep a copy alive and checks for destroyed ones when it touches them.
 */
#pragma once

#include "platform/EngineLog.h"
#include "platform/Scene.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/RectTransform.h"
#include "ui/shell/ShellTexts.h"

#include <fmt/format.h>

#include <functional>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Pellagon {

// Copies of one template object kept for reuse: free copies wait inactive under the parent, and
// handed-out ones are remembered until they come back.
template <class T>
class ComponentPool {
public:
    using Callback = std::function<void(T&)>;

    // The default has no effect on its own: InitComponentPool replaces it with the count it is
    // given.
    int initCount = 5;
    Platform::GameObject* parentNode = nullptr;
    // Runs on each return, after the copy has left the handed-out list and before it is
    // deactivated.
    Callback BeforeReturnToPoolAction;

    // Gives this pool, or nullptr when the setup is refused (logged).
    ComponentPool* InitComponentPool(const Platform::GameObject* nodeTemplate, int count,
                                     Platform::GameObject* parent, Callback initOneCallBack = {}) {
        // A second setup changes nothing: the new arguments are dropped and the pool keeps its
        // first template and parent. DestoryAll has to come first to set it up anew.
        if (IsInited()) {
            Platform::EngineLog::Error(fmt::format(ShellTexts::PoolInitedTwice, Describe()));
            return this;
        }
        // Stored ahead of the checks, yet a refused setup on a fresh pool leaves parentNode null,
        // so IsInited stays false and the call can be repeated.
        nodeTemplate_ = nodeTemplate;
        if (nodeTemplate == nullptr) {
            Platform::EngineLog::Error(ShellTexts::PoolNoTemplate);
            return nullptr;
        }
        if (count < 0) {
            Platform::EngineLog::Error(fmt::format(ShellTexts::PoolNegativeCount, nodeTemplate->Name(), count));
            return nullptr;
        }
        if (parent == nullptr) {
            Platform::EngineLog::Error(fmt::format(ShellTexts::PoolNoParent, nodeTemplate->Name()));
            return nullptr;
        }
        initCount = count;
        parentNode = parent;
        initOneCallBack_ = std::move(initOneCallBack);
        for (int i = 0; i < count; ++i)
            if (auto copy = Create())
                Park(copy);
        return this;
    }

    // A free copy, or a new one when none is free; nullptr when none can be had (logged).
    T* GetComponentFormPool() {
        std::shared_ptr<T> copy;
        if (!free_.empty()) {
            // The copy parked last goes out first. Its entry is popped before the check, so a
            // destroyed copy is forgotten and the next call looks at the entry before it.
            copy = free_.back().lock();
            free_.pop_back();
            if (copy == nullptr || copy->IsDestroyed()) {
                Platform::EngineLog::Error(fmt::format(ShellTexts::PoolCopyDestroyed, Describe()));
                return nullptr;
            }
        } else {
            copy = Create();
            if (copy == nullptr)
                return nullptr;
        }
        copy->Object().SetActive(true);
        // The raw pointer is the search key for the return; the weak one tells whether the copy
        // still lives.
        out_.emplace_back(copy.get(), copy);
        return copy.get();
    }

    // Takes a copy back; with check, one that is not handed out gives false and nothing changes.
    bool ReturnComponentToPool(T* t, bool check = true) {
        if (t == nullptr)
            return false;
        auto found = std::find_if(out_.begin(), out_.end(), [t](const auto& entry) { return entry.first == t; });
        if (check && found == out_.end())
            return false;
        // Without check, a copy missing from out_ is accepted too, and its shared pointer is then
        // taken from the object itself.
        std::shared_ptr<T> copy =
            found != out_.end() ? found->second.lock() : std::dynamic_pointer_cast<T>(t->shared_from_this());
        // Erased before the action runs, so a checked return of the same copy from inside the
        // action gives false instead of parking it twice.
        if (found != out_.end())
            out_.erase(found);
        if (BeforeReturnToPoolAction)
            BeforeReturnToPoolAction(*t);
        // A destroyed copy is not parked. The result is false here although its entry has already
        // been removed.
        if (copy == nullptr || copy->IsDestroyed())
            return false;
        // Stops tweens that target the rect, which could otherwise still move the copy while it is
        // parked or handed out again.
        if (auto* rect = copy->Object().template GetComponent<Platform::UI::RectTransform>())
            Platform::TweenEngine::Current().Kill(*rect);
        if (parentNode != nullptr && copy->Object().Parent() != parentNode)
            copy->Object().SetParent(parentNode);
        Park(copy);
        return true;
    }

    void ClearOutComponent() {
        // Returning a copy erases its entry from out_, which would invalidate an iteration over
        // out_ itself, hence the separate list.
        std::vector<T*> snapshot;
        for (const auto& [copy, life] : out_)
            snapshot.push_back(copy);
        for (T* copy : snapshot)
            ReturnComponentToPool(copy, false);
        out_.clear();
    }

    std::vector<T*> GetOutComponentSet() const {
        std::vector<T*> copies;
        for (const auto& [copy, life] : out_)
            copies.push_back(copy);
        return copies;
    }

    bool IsInited() const {
        return !free_.empty() || !out_.empty() || (nodeTemplate_ != nullptr && parentNode != nullptr);
    }

    // Returns every copy, destroys them all and forgets the setup.
    void DestoryAll() {
        // Parks the handed-out copies first, so that the loop over free_ reaches them as well.
        ClearOutComponent();
        for (const auto& life : free_)
            if (auto copy = life.lock(); copy != nullptr && !copy->IsDestroyed())
                copy->Object().OwnerScene().Destroy(copy->Object());
        free_.clear();
        // With both lists empty and these two null, IsInited gives false and the pool can be set
        // up again. BeforeReturnToPoolAction is kept.
        nodeTemplate_ = nullptr;
        parentNode = nullptr;
        initOneCallBack_ = {};
    }

private:
    std::shared_ptr<T> Create() {
        Platform::GameObject& made = parentNode->OwnerScene().Instantiate(*nodeTemplate_, parentNode);
        auto copy = made.GetComponentShared<T>();
        if (copy == nullptr) {
            Platform::EngineLog::Error(fmt::format(ShellTexts::PoolCopyWithoutComponent, made.Path()));
            return nullptr;
        }
        // Runs once in a copy's life, at creation; a reused copy doesn't get it again.
        if (initOneCallBack_)
            initOneCallBack_(*copy);
        return copy;
    }
    void Park(const std::shared_ptr<T>& copy) {
        copy->Object().SetActive(false);
        free_.push_back(copy);
    }
    std::string Describe() const {
        return nodeTemplate_ != nullptr ? nodeTemplate_->Name() : std::string(ShellTexts::PoolNoName);
    }

    const Platform::GameObject* nodeTemplate_ = nullptr;
    Callback initOneCallBack_;
    std::vector<std::weak_ptr<T>> free_;
    std::vector<std::pair<T*, std::weak_ptr<T>>> out_;  // in the order handed out
};

}  // namespace Pellagon
