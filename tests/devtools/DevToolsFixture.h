#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "GalleryStage.h"
#include "foundation/config/ConfigManger.h"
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

    // One stage per suite: making the careers and filling the ports happen once for its tests;
    // the stage's engine and the configuration it loaded (with the queries' caches) are gone
    // before the next suite, which may run an engine and tables of its own.
    static void SetUpTestSuite() {
        Platform::EngineLog::SetStderrEnabled(false);
        folder_ = std::make_unique<TempDir>();
        stage_ = std::make_unique<Gallery::GalleryStage>(folder_->Path() / "data");
    }
    static void TearDownTestSuite() {
        stage_.reset();
        folder_.reset();
        ConfigManger::Destroy();
        Platform::EngineLog::SetStderrEnabled(true);
    }
    static Gallery::GalleryStage& Stage() { return *stage_; }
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
    static inline std::unique_ptr<TempDir> folder_;
    static inline std::unique_ptr<Gallery::GalleryStage> stage_;
    std::uint64_t errorsBefore_ = 0;
};

}  // namespace Pellagon::Testing
