#pragma once

#include "platform/Scene.h"

namespace I18n {

// Marks a label whose text is not localised. Nothing reads it.
class NoLocalText : public Pellagon::Platform::Component {};

}  // namespace I18n
