#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "GalleryStage.h"
#include "platform/EngineLog.h"
#include "support/TempDir.h"
#include "ui/shell/UIController.h"

namespace Pellagon::Testing {

// The game's configuration, screens and seeded careers of each league and duty, made once for all
// tests; each test starts from the careers as they were made, on a fresh screen frame.
class DevToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Stage().Reopen();
        errorsBefore_ = Platform::EngineLog::ErrorCount();
    }

    // The errors a test logged, shown with its result.
    void TearDown() override {
        if (NewErrors() == 0)
            return;
        for (const auto& line : Platform::EngineLog::RecentLines())
            if (line.find("Error") != std::string::npos)
                std::cerr << line << "\n";
    }

    // One stage for the whole run: making the careers and filling the ports happen once.
    static Gallery::GalleryStage& Stage() {
        static struct Shared {
            TempDir folder;
            std::unique_ptr<Gallery::GalleryStage> stage;
            Shared() {
                Platform::EngineLog::SetStderrEnabled(false);
                stage = std::make_unique<Gallery::GalleryStage>(folder.Path() / "data");
            }
        } shared;
        return *shared.stage;
    }
    void Click(const std::string& path) {
        auto click = Stage().Driver().ClickOn(path);
        ASSERT_TRUE(click.done) << path << ": " << click.message;
        Stage().Advance(0.05);
    }
    bool IsOpen(const std::string& id) const {
        const Platform::GameObject* screen = Stage().ScreenObject(id);
        return screen != nullptr && screen->ActiveInHierarchy();
    }
    // Whether a recent log line holds every part.
    static bool Logged(const std::vector<std::string>& parts) {
        for (const auto& line : Platform::EngineLog::RecentLines())
            if (std::all_of(parts.begin(), parts.end(), [&](const auto& part) { return line.find(part) != std::string::npos; }))
                return true;
        return false;
    }
    std::uint64_t NewErrors() const { return Platform::EngineLog::ErrorCount() - errorsBefore_; }

private:
    std::uint64_t errorsBefore_ = 0;
};

}  // namespace Pellagon::Testing
