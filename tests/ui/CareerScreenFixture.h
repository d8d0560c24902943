#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "career/MessageKinds.h"
#include "fakes/FoundationFakes.h"
#include "fakes/ScopedFill.h"
#include "fakes/UIFakes.h"
#include "platform/Engine.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITemplates.h"
#include "state/rules/RulesFixture.h"
#include "support/TempDir.h"
#include "ui/UIPorts.h"
#include "ui/shell/UIController.h"

namespace Pellagon::Testing {

// The shipped career screens on the shell's test frame over a logged-in MPB role (today 1 June
// 2030, a running contract with NYY), with the tables the screens read; the chain's steps and the
// screens' online calls counted. The bodies live in the .cpp, so that the many screen tests do not
// each compile the tables' loading and the career file's reading.
class CareerScreenTest : public RoleRulesTest {
protected:
    ScopedFill<MessageKinds> messageKinds_{StatePorts::MessageKinds};

    void SetUp() override;
    void TearDown() override;

    void Click(const std::string& path);
    bool IsOpen(const std::string& id) const;
    bool Shown(const std::string& path) const;
    // Whether a recent log line holds every part.
    static bool Logged(const std::vector<std::string>& parts);
    std::uint64_t NewErrors() const;
    std::filesystem::path CareerFile() const;
    std::shared_ptr<Data::RoleData> SavedCareer() const;

    Platform::Engine engine_{Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}};
    Platform::UI::UISystem ui_{engine_, Platform::UI::UISystem::Options{}};
    Platform::UI::UIDriver driver_{engine_, ui_};
    UIController* controller_ = nullptr;
    ScopedFill<FakePopChain> chain_{UIPorts::PopChain};
    ScopedFill<FakeScreenServices> services_{UIPorts::ScreenServices};
    ScopedFill<FakeIcons> icons_{FoundationPorts::Icons};
    TempDir resources_;
    Platform::UI::UITemplates::TextKeyHandler textKeys_;
    std::uint64_t errorsBefore_ = 0;
};

}  // namespace Pellagon::Testing
