#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pellagon::Platform {

struct FigureAnimation {
    std::string name;
    float length = 0;   // seconds at speed 1
    bool loop = false;  // how it plays when asked without saying
};

// The animations a skeletal figure knows, as its template lists them, and the one it starts with.
struct FigureTemplate {
    std::string name;
    std::vector<FigureAnimation> animations;
    std::string startingAnimation;  // empty: the figure starts in its setup pose

    const FigureAnimation* Find(std::string_view animation) const {
        for (const auto& a : animations)
            if (a.name == animation)
                return &a;
        return nullptr;
    }
};

}  // namespace Pellagon::Platform
