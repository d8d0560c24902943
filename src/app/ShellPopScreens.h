#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>

#include "career/CareerPorts.h"
#include "career/popups/RoundController.h"
#include "foundation/core/BaseDebug.h"
#include "ui/shell/ShellTexts.h"
#include "ui/UIPorts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

namespace Pellagon {

// The chain's screens open by id, as UIController::ShowPanel opens them, with the record wrapped
// for the frame; a chain screen that closes asks the round controller for the next.
class ShellPopScreens final : public IPopScreens, public IPopChain {
public:
    void CloseAll() override { UIController::Instance().CloseAll(); }
    bool Show(const std::string& screenId, std::shared_ptr<const PopProperties> properties) override {
        BaseDebug::Log(fmt::format(ShellTexts::LogShowPanel, screenId));
        return UIController::Instance().OpenPanel(screenId, PopPanelProperties::Wrap(std::move(properties)));
    }
    // A chain screen's close moves the chain on.
    void NextPop() override { RoundController::Instance().CheckPopQueue(); }
};

}  // namespace Pellagon
