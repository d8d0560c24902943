#pragma once

#include "platform/ui/Geometry.h"

#include <string>

namespace Pellagon::Platform {
class GameObject;
}

namespace Pellagon::Platform::UI {

class Graphic;

// One pointer's state through a gesture, shared by every event of it. A handler that clears
// pointerDrag and dragging ends the drag: no more drag events of the gesture reach anyone.
struct PointerEventData {
    Vec2 position;  // screen pixels from the lower-left corner
    Vec2 pressPosition;
    Vec2 delta;
    Vec2 scrollDelta;
    int button = 0;
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;     // the handler of the press
    GameObject* rawPointerPress = nullptr;  // what was hit
    GameObject* pointerDrag = nullptr;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;
};

// Handlers a component implements to receive pointer events. Events go to the nearest object, from
// the one hit upward, that has an active handler of the kind.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
// The selected object (the last one pressed that is selectable) receives the keyboard.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnTextInput(const std::string& /*utf8*/) {}
    enum class Key { Backspace, Enter, Escape };
    virtual void OnKey(Key /*key*/) {}
};

}  // namespace Pellagon::Platform::UI
