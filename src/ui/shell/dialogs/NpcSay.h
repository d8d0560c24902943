#pragma once

#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// An empty panel that nothing opens yet; its hooks do nothing.
class NpcSay : public UIFramework::APanelController<> {};

}  // namespace Pellagon
