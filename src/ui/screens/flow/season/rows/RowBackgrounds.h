#pragma once

#include "platform/Scene.h"

namespace Pellagon {

// Rows alternate light (even index, a title row counting as 0) and dark (odd); a row of the
// role's own club takes the "mine" look of its parity. Exactly one background shows.
inline void ShowRowBackground(int index, bool mine, Platform::GameObject& lightOthers, Platform::GameObject& lightMine,
                              Platform::GameObject& darkOthers, Platform::GameObject& darkMine) {
    const bool light = index % 2 == 0;
    lightOthers.SetActive(light && !mine);
    lightMine.SetActive(light && mine);
    darkOthers.SetActive(!light && !mine);
    darkMine.SetActive(!light && mine);
}

inline void ShowRowBackground(int index, Platform::GameObject& light, Platform::GameObject& dark) {
    light.SetActive(index % 2 == 0);
    dark.SetActive(index % 2 != 0);
}

}  // namespace Pellagon
