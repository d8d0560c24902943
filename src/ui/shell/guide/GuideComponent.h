#pragma once

#include "platform/Scene.h"
#include "career/IGuideManager.h"

namespace Pellagon {

// A guide step shown by a screen component, so that a template can point at it and the guide
// manager can tell, through a weak reference, when it is gone with its screen.
class GuideComponent : public Platform::Component, public UIGuideBase {};

}  // namespace Pellagon
