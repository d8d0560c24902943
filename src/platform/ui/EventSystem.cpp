/*
 * Turns raw pointer and key input into handler calls on scene objects. A press creates fresh event
 * data that the moves and the release then update, so handlers see one shared object for the
 * gesture. Any handler may change that data or the scene, which is why the code checks the data
 * again between calls. Keys and text go to the selected object, which each press chooses anew.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ActionScope.h"
#include "platform/Engine.h"

#include <cmath>

namespace Pellagon::Platform::UI {

void EventSystem::Guard(const std::function<void()>& call) {
    try {
        ActionScope action;  // a handler is one action: a failure of its deferred work is reported too
        call();
        // Ended inside the try so that what it throws is caught below as well.
        action.End();
    } catch (...) {
        // With no engine to report to, the exception goes on to the caller.
        if (!Engine::HasCurrent())
            throw;
        Engine::Current().Report(std::current_exception());
    }
}

GameObject* EventSystem::Hit(Vec2 screen) const {
    std::optional<RaycastResult> hit = raycast_(screen);
    return hit ? hit->object : nullptr;
}

void EventSystem::UpdateHover(GameObject* hit) {
    PointerEventData& data = *pointer_;
    GameObject* entered = HandlerOf<IPointerEnterHandler>(hit);
    GameObject* exitable = HandlerOf<IPointerExitHandler>(hit);
    if (data.pointerEnter == hit)
        return;
    // Exit is sent only when its handler changes, so moving between two children of one handler
    // does not leave it.
    if (data.pointerEnter != nullptr && HandlerOf<IPointerExitHandler>(data.pointerEnter) != exitable)
        Execute<IPointerExitHandler>(HandlerOf<IPointerExitHandler>(data.pointerEnter),
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // This keeps the object hit, not its handler; the handler is looked up again at the next
    // change.
    data.pointerEnter = hit;
    Execute<IPointerEnterHandler>(entered, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::PointerDown(Vec2 screen, int button) { PointerDownOn(screen, Hit(screen), button); }

void EventSystem::PointerDownOn(Vec2 screen, GameObject* hit, int button) {
    // A new object for each press leaves the data of an earlier gesture intact for a handler that
    // still holds it.
    auto data = std::make_shared<PointerEventData>();
    data->position = data->pressPosition = screen;
    data->button = button;
    data->eligibleForClick = true;
    data->pressed = true;
    // Carries the hover over, so that UpdateHover can still send the exit for the object entered
    // before.
    data->pointerEnter = pointer_->pointerEnter;
    pointer_ = data;
    UpdateHover(hit);

    GameObject* pressed = HandlerOf<IPointerDownHandler>(hit);
    Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(*data); });
    // Without a press handler the click handler stands in, so that the release can find it and
    // click.
    if (pressed == nullptr)
        pressed = HandlerOf<IPointerClickHandler>(hit);
    data->pointerPress = pressed;
    data->rawPointerPress = hit;
    data->pointerDrag = HandlerOf<IDragHandler>(hit);
    // Runs at the press, before any movement, so a handler can still change useDragThreshold for
    // this gesture.
    Execute<IInitializePotentialDragHandler>(data->pointerDrag,
                                             [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(*data); });
    // A press on nothing selectable passes null, which clears the selection.
    SetSelected(HandlerOf<ISelectHandler>(hit));
}

void EventSystem::PointerMove(Vec2 screen) {
    auto data = pointer_;  // kept alive through the handlers
    data->delta = screen - data->position;
    data->position = screen;
    UpdateHover(Hit(screen));
    if (!data->pressed)
        return;
    Vec2 moved = screen - data->pressPosition;
    // The distance is from the press point, not the last move: 6 across and 8 up is exactly 10 and
    // starts the drag.
    bool pastThreshold = !data->useDragThreshold || std::hypot(moved.x, moved.y) >= kDragThreshold;
    if (data->pointerDrag != nullptr && !data->dragging && pastThreshold) {
        data->dragging = true;
        Execute<IBeginDragHandler>(data->pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(*data); });
        // A different drag handler takes the gesture over: the pressed object gets its release now
        // and loses the click. When one object handles both, the click stays possible.
        if (data->pointerPress != nullptr && data->pointerPress != data->pointerDrag) {
            Execute<IPointerUpHandler>(data->pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(*data); });
            data->eligibleForClick = false;
            data->pointerPress = nullptr;
            data->rawPointerPress = nullptr;
        }
    }
    // Tested afresh because OnBeginDrag may have ended the drag; otherwise the move that starts a
    // drag also delivers its first OnDrag.
    if (data->dragging && data->pointerDrag != nullptr)
        Execute<IDragHandler>(data->pointerDrag, [&](IDragHandler& h) { h.OnDrag(*data); });
}

void EventSystem::PointerUp(Vec2 screen) {
    auto data = pointer_;
    if (!data->pressed)
        return;
    // Brings hover and drag up to the release point first.
    if (screen.x != data->position.x || screen.y != data->position.y)
        PointerMove(screen);
    GameObject* hit = Hit(screen);
    Execute<IPointerUpHandler>(data->pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(*data); });
    GameObject* clickHandler = HandlerOf<IPointerClickHandler>(hit);
    // The click needs the release to resolve to the object that took the press, so sliding off a
    // button before letting go cancels it.
    if (data->pointerPress != nullptr && data->pointerPress == clickHandler && data->eligibleForClick)
        Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(*data); });
    if (data->dragging && data->pointerDrag != nullptr)
        Execute<IEndDragHandler>(data->pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(*data); });
    // Only the gesture's state is cleared; pointerEnter stays, since the pointer still hovers
    // there.
    data->pressed = false;
    data->eligibleForClick = false;
    data->dragging = false;
    data->pointerPress = nullptr;
    data->rawPointerPress = nullptr;
    data->pointerDrag = nullptr;
}

void EventSystem::Scroll(Vec2 screen, Vec2 delta) {
    auto data = pointer_;
    data->position = screen;
    data->scrollDelta = delta;
    Execute<IScrollHandler>(HandlerOf<IScrollHandler>(Hit(screen)), [&](IScrollHandler& h) { h.OnScroll(*data); });
}

void EventSystem::SetSelected(GameObject* object) {
    if (object == selected_)
        return;
    // selected_ still names the old object while OnDeselect runs, and the new one by the time of
    // OnSelect.
    Execute<ISelectHandler>(selected_, [](ISelectHandler& h) { h.OnDeselect(); });
    selected_ = object;
    Execute<ISelectHandler>(selected_, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::TextInput(const std::string& utf8) {
    Execute<ISelectHandler>(selected_, [&](ISelectHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::Key(ISelectHandler::Key key) {
    Execute<ISelectHandler>(selected_, [&](ISelectHandler& h) { h.OnKey(key); });
}

// Must run while the destroyed objects are still in memory, since it reads IsDestroyed from each.
void EventSystem::ForgetDestroyed() {
    auto forget = [](GameObject*& object) {
        if (object != nullptr && object->IsDestroyed())
            object = nullptr;
    };
    forget(selected_);
    forget(pointer_->pointerEnter);
    forget(pointer_->pointerPress);
    forget(pointer_->rawPointerPress);
    forget(pointer_->pointerDrag);
}

}  // namespace Pellagon::Platform::UI
