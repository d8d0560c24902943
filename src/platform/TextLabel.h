#pragma once

#include "platform/Scene.h"

#include <string>

namespace Pellagon::Platform {

// A plain-text label of a scene object. Until the widget toolkit draws it, it only keeps its text.
class TextLabel : public Component {
public:
    std::string text;
};

}  // namespace Pellagon::Platform
