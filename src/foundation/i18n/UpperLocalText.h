#pragma once

#include "platform/Scene.h"

namespace I18n {

// Marks a label whose localised text is shown in upper case. Nothing reads it.
class UpperLocalText : public Pellagon::Platform::Component {};

}  // namespace I18n
