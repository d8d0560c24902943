#pragma once

#include "platform/Scene.h"
#include "platform/ui/Image.h"

namespace Pellagon {

// Lets touches through the nearly transparent pixels of its object's image.
class AlphaTestImage : public Platform::Component {
public:
    static constexpr float kThreshold = 0.1f;

    void Awake() override {
        if (auto* image = Object().GetComponent<Platform::UI::Image>())
            image->alphaHitTestMinimumThreshold = kThreshold;
    }
};

}  // namespace Pellagon
