#pragma once

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon::Platform::UI {

// The projection of a canvas's world onto the screen: pixels from the lower-left corner, y up.
struct CanvasCamera {
    float pixelsPerUnit = 1;
    float screenWidth = 720;
    float screenHeight = 1440;

    Vec3 WorldToScreenPoint(Vec3 world) const { return {world.x * pixelsPerUnit, world.y * pixelsPerUnit, world.z}; }
    Vec3 WorldToViewportPoint(Vec3 world) const {
        Vec3 screen = WorldToScreenPoint(world);
        return {screen.x / screenWidth, screen.y / screenHeight, world.z};
    }
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return {screen.x / pixelsPerUnit, screen.y / pixelsPerUnit}; }
};

// A surface that UI nodes draw on. A root canvas is 720 units wide and as tall as the screen's
// shape makes it, scaled uniformly into the screen. A canvas inside another draws with it unless
// it overrides the sorting, when its order among all sorted canvases decides (higher on top). Its
// graphics take input only through a ray-caster on the same node.
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 720;
    static void DeclareFields(FieldList& fields);

    bool overrideSorting = false;
    int sortingOrder = 0;

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // A root, or a nested canvas that overrides the sorting, draws as its own batch.
    bool SortsItself() const { return IsRootCanvas() || overrideSorting; }
    // The canvas of a node: the nearest on it or above it.
    static Canvas* Of(const GameObject& object);

    static CanvasCamera CameraFor(Engine::ScreenSize screen);
    CanvasCamera Camera() const;
    // Sizes a root canvas's rectangle for the screen.
    void FitToScreen(Engine::ScreenSize screen);
};

}  // namespace Pellagon::Platform::UI
