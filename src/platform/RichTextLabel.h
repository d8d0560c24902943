#pragma once

#include "platform/Scene.h"

#include <string>

namespace Pellagon::Platform {

// A rich-text label (markup allowed) of a scene object. Until the widget toolkit draws it, it only
// keeps its text.
class RichTextLabel : public Component {
public:
    std::string text;
};

}  // namespace Pellagon::Platform
