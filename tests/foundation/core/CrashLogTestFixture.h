/*
 * Gives crash-log tests a clean start: the state they touch is shared by the whole program, so it
 * is reset before each test, and both log switches are put back on afterwards.
 */
#pragma once

#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/CrashReporter.h"
#include "platform/EngineLog.h"

#include <gtest/gtest.h>

namespace Pellagon::Testing {

// A fresh breadcrumb list, an empty crash report and engine log ring, logging on.
class CrashLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        CrashLogManager::Destroy();
        Platform::CrashReporter::Reset();
        Platform::EngineLog::ClearRecent();
        Platform::EngineLog::SetStderrEnabled(false);
        BaseDebug::Enable = true;
    }
    void TearDown() override {
        BaseDebug::Enable = true;
        Platform::EngineLog::SetStderrEnabled(true);
    }

    CrashLogManager& manager() { return CrashLogManager::Instance(); }
    // Gives "<unset>" for a missing key, so a test can tell it from a key set to an empty text.
    static std::string Key(const std::string& name) {
        auto keys = Platform::CrashReporter::CustomKeys();
        auto it = keys.find(name);
        return it == keys.end() ? "<unset>" : it->second;
    }
};

}  // namespace Pellagon::Testing
