#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"

#include <memory>
#include <vector>

namespace UIFramework {

// Where popups live, over a backdrop that dims what lies below while one of them shows.
class WindowParaLayer : public Pellagon::Platform::Component {
public:
    static void DeclareFields(Pellagon::Platform::FieldList& fields);

    Pellagon::Platform::GameObject* darkenBgObject = nullptr;

    // Parents the popup here (its rectangle relative to this layer) and keeps it.
    void AddScreen(Pellagon::Platform::GameObject& screen);
    // The backdrop on, last among the layer's children, so the popup then shown goes above it.
    void DarkenBG();
    // The backdrop on exactly while one of the popups is active.
    void RefreshDarken();

private:
    // Held by their rectangles, so that a destroyed popup is known as gone.
    std::vector<std::weak_ptr<Pellagon::Platform::Component>> containedScreens;
};

}  // namespace UIFramework
