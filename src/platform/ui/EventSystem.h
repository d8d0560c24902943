#pragma once

#include "platform/ComponentCast.h"
#include "platform/Scene.h"
#include "platform/ui/EventHandlers.h"

#include <functional>
#include <memory>
#include <optional>

namespace Pellagon::Platform::UI {

class Graphic;

// What a pointer hits.
struct RaycastResult {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
};

// Turns pointer and keyboard input into events for the scene: a press goes to the topmost
// raycast target, events bubble up to the nearest handler, a move past the drag threshold starts
// a drag (and takes the click from a press that is not the drag's handler), a release over the
// pressed handler clicks it.
class EventSystem {
public:
    using Raycaster = std::function<std::optional<RaycastResult>(Vec2 screen)>;
    static constexpr float kDragThreshold = 10;  // pixels

    explicit EventSystem(Raycaster raycaster) : raycast_(std::move(raycaster)) {}

    void PointerDown(Vec2 screen, int button = 0);
    // The same press, where the caller has just hit-tested the point, found `hit` on top and run
    // nothing since: a click spares its second hit test.
    void PointerDownOn(Vec2 screen, GameObject* hit, int button = 0);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    void Scroll(Vec2 screen, Vec2 delta);
    void TextInput(const std::string& utf8);
    void Key(ISelectHandler::Key key);

    GameObject* Selected() const { return selected_; }
    void SetSelected(GameObject* object);
    // The gesture under way, for handlers that keep it.
    const std::shared_ptr<PointerEventData>& Pointer() const { return pointer_; }
    // Forgets objects about to be freed.
    void ForgetDestroyed();

    // The nearest object from object upward with an active handler I.
    template <typename I>
    static GameObject* HandlerOf(GameObject* object) {
        for (; object != nullptr; object = object->Parent())
            if (Find<I>(*object) != nullptr)
                return object;
        return nullptr;
    }
    // Calls every active handler I on the object; false when it has none. A handler's exception is
    // reported and the others still run.
    template <typename I, typename F>
    static bool Execute(GameObject* object, F&& call) {
        if (object == nullptr || object->IsDestroyed() || !MayHave<I>(*object))
            return false;
        bool any = false;
        auto components = object->Components();
        for (auto& component : components)
            if (auto* handler = dynamic_cast<I*>(component.get()); handler != nullptr && component->IsActiveAndEnabled()) {
                any = true;
                Guard([&] { call(*handler); });
            }
        return any;
    }

private:
    template <typename I>
    static I* Find(GameObject& object) {
        if (!MayHave<I>(object))
            return nullptr;
        for (auto& component : object.Components())
            if (auto* handler = dynamic_cast<I*>(component.get()); handler != nullptr && component->IsActiveAndEnabled())
                return handler;
        return nullptr;
    }
    static void Guard(const std::function<void()>& call);
    GameObject* Hit(Vec2 screen) const;
    void UpdateHover(GameObject* hit);

    Raycaster raycast_;
    std::shared_ptr<PointerEventData> pointer_ = std::make_shared<PointerEventData>();
    GameObject* selected_ = nullptr;
};

}  // namespace Pellagon::Platform::UI
