#pragma once

#include "platform/effects/ToneFilter.h"
#include "platform/ui/Graphic.h"

#include <type_traits>

namespace Pellagon {

// Greys a graphic out through the tone filter on its object.
class ImageExtensions {
public:
    // 0 full colour, 1 fully grey. A graphic without a filter gets a greyscale one.
    template <class T>
    static void SetGrey(T& graphic, float grayProgress) {
        static_assert(std::is_base_of_v<Platform::UI::Graphic, T>);
        auto* filter = graphic.Object().template GetComponent<Platform::ToneFilter>();
        if (filter == nullptr)
            filter = &graphic.Object().template AddComponent<Platform::ToneFilter>();
        filter->SetToneIntensity(grayProgress);
    }
    template <class T>
    static void SetGrey(T& graphic, bool isGrey) {
        SetGrey(graphic, isGrey ? 1.0f : 0.0f);
    }
};

}  // namespace Pellagon
