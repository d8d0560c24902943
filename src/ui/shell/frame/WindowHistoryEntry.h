#pragma once

#include "ui/shell/frame/IUIScreenController.h"

#include <memory>

namespace UIFramework {

// A window with the record it was, or is to be, shown with.
struct WindowHistoryEntry {
    IWindowController* Screen = nullptr;
    std::shared_ptr<IWindowProperties> Properties;

    void Show() const { Screen->Show(Properties); }
};

}  // namespace UIFramework
