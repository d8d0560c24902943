#pragma once

#include <functional>
#include <utility>

#include "ui/screens/career/recover/RecoverUIProperties.h"
#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// The records of the screens the hub opens with one, kept here until those screens are built.

// The lucky-ball shop; from the hub it neither steps a chain nor calls anything back.
class LckyBallUIProperties : public UIFramework::PanelProperties {
public:
    bool needPopNext = false;
    std::function<void()> callback;

    LckyBallUIProperties() = default;
    LckyBallUIProperties(bool needPopNext, std::function<void()> callback)
        : needPopNext(needPopNext), callback(std::move(callback)) {}
};

}  // namespace Pellagon
