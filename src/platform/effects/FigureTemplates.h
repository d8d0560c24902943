#pragma once

#include "platform/effects/FigureTemplate.h"

#include <map>
#include <string>
#include <string_view>

namespace Pellagon::Platform {

// The skeletal figures' templates by name, each read once from resources/figures/<name>.json:
//   { "animations": [ { "name": "idle", "length": 1.0, "loop": true }, ... ],
//     "startingAnimation": "idle" }
// A file that is missing or does not read gives a template without animations (so every
// animation asked of it is warned about and completes at once); a bad animation entry is skipped.
// Both are logged with the file.
class FigureTemplates {
public:
    static const FigureTemplate& Get(std::string_view name);
    // Forgets what was read (the resources folder changed).
    static void Clear();

private:
    static FigureTemplate Read(const std::string& name);
    static std::map<std::string, FigureTemplate, std::less<>>& Cache();
};

}  // namespace Pellagon::Platform
