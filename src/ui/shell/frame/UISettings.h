#pragma once

#include "platform/Scene.h"

#include <string>
#include <vector>

namespace UIFramework {

class UIFrame;

// What the frame is made of: its template (ui/<templateUI>.json) and the screen templates
// registered up front, from ui/UISettings.json.
class UISettings {
public:
    std::string templateUI;
    std::vector<std::string> screensToRegister;
    bool deactivateScreenObjects = true;

    // The settings file; a missing or damaged one is an error and gives these defaults.
    static UISettings Load();

    // Builds the frame and, when asked, registers every listed screen in list order. A template
    // that is missing, has no screen controller or repeats an id is an error naming it; the others
    // register. None when the frame template gives no frame.
    UIFrame* CreateUIInstance(bool instanceAndRegisterScreens = true) const;

private:
    void RegisterListedScreens(UIFrame& frame) const;
};

// Makes the shell's component types known to the templates.
void RegisterShellComponents();

}  // namespace UIFramework
