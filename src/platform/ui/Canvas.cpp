/*
 * Finds the canvas a node belongs to and maps the fixed-width canvas world onto the screen.
 * CameraFor derives the scale from the screen's width alone, and FitToScreen uses that same scale
 * for the root rectangle, so the two agree on where the screen's top edge is.
 */
#include "platform/ui/Canvas.h"

namespace Pellagon::Platform::UI {

void Canvas::DeclareFields(FieldList& fields) {
    fields.Add("overrideSorting", &Canvas::overrideSorting).Add("sortingOrder", &Canvas::sortingOrder);
}

bool Canvas::IsRootCanvas() const {
    // The search starts at the parent because one from this object would find this very canvas.
    GameObject* parent = Object().Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    // Goes on past the nearest canvas to the top, so the last one found is the outermost.
    for (GameObject* o = Object().Parent(); o != nullptr; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>())
            root = canvas;
    return *root;
}

Canvas* Canvas::Of(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

CanvasCamera Canvas::CameraFor(Engine::ScreenSize screen) {
    // A width of at least 1 keeps the scale above zero, as it is divided by later.
    float width = static_cast<float>(screen.width > 0 ? screen.width : 1);
    return {width / kReferenceWidth, width, static_cast<float>(screen.height)};
}

CanvasCamera Canvas::Camera() const {
    return CameraFor(Engine::HasCurrent() ? Engine::Current().Screen() : Engine::ScreenSize{});
}

void Canvas::FitToScreen(Engine::ScreenSize screen) {
    CanvasCamera camera = CameraFor(screen);
    RectTransform& rect = RectOf(Object());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetLocalScale({1, 1, 1});
    rect.SetLocalRotationZ(0);
    // On a 1080 by 2160 screen the scale is 1.5, so the height is 2160 / 1.5 = 1440 units.
    rect.SetSizeDelta({kReferenceWidth, camera.screenHeight / camera.pixelsPerUnit});
}

}  // namespace Pellagon::Platform::UI
