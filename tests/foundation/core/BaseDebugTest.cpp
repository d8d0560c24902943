/*
 * Follows each BaseDebug call to the places where it leaves a trace: the engine log, the lines of
 * the crash reporter and its list of exceptions. A warning reaches the first two, and an error or
 * exception reaches the exception list as well. All of these are static and shared, so the tests
 * count on starting with empty lists and with logging enabled.
 */
#include "CrashLogTestFixture.h"

#include "foundation/core/CoreTexts.h"
#include "platform/Engine.h"

#include <stdexcept>
#include <string>

namespace Pellagon {
namespace {

using Platform::CrashReporter;
using Platform::EngineLog;

class BaseDebugTest : public Testing::CrashLogTest {};

const std::string kWarningPrefix = std::string(CoreTexts::LOG_PREFIX) + std::string(CoreTexts::LOG_WARNING_PREFIX);
const std::string kErrorPrefix = std::string(CoreTexts::LOG_PREFIX) + std::string(CoreTexts::LOG_ERROR_PREFIX);

TEST_F(BaseDebugTest, LogWritesNothing) {
    BaseDebug::Log("quiet");
    EXPECT_TRUE(EngineLog::RecentLines().empty());
    EXPECT_TRUE(CrashReporter::LogLines().empty());
}

TEST_F(BaseDebugTest, DisabledLoggingDropsWarningsErrorsAndExceptions) {
    BaseDebug::Enable = false;
    BaseDebug::LogWarning("w");
    BaseDebug::LogError("e");
    BaseDebug::LogException(std::runtime_error("x"));
    EXPECT_TRUE(EngineLog::RecentLines().empty());
    EXPECT_TRUE(CrashReporter::LogLines().empty());
    EXPECT_TRUE(CrashReporter::Exceptions().empty());
}

TEST_F(BaseDebugTest, WarningGoesToTheEngineLogAndTheCrashLogWithItsPrefixes) {
    BaseDebug::LogWarning("low stock");
    // The engine log puts its own level in front of the prefixes, while the crash log line starts
    // directly with them.
    EXPECT_EQ(EngineLog::RecentLines(), std::vector<std::string>{"warning: " + kWarningPrefix + "low stock"});
    EXPECT_EQ(CrashReporter::LogLines(), std::vector<std::string>{kWarningPrefix + "low stock"});
    EXPECT_TRUE(CrashReporter::Exceptions().empty());
}

TEST_F(BaseDebugTest, CrashLogLineIsCutTo400CharactersPrefixesIncluded) {
    BaseDebug::LogWarning(std::string(450, 'x'));
    ASSERT_EQ(CrashReporter::LogLines().size(), 1u);
    std::string line = CrashReporter::LogLines()[0];
    // The prefixes are added before the cut, so they use up part of the 400 characters and fewer
    // than 400 of the 450 x's remain.
    EXPECT_EQ(line.size(), 400u);
    EXPECT_TRUE(line.starts_with(kWarningPrefix));
}

TEST_F(BaseDebugTest, CrashLogCutNeverSplitsACharacter) {
    std::string wide;
    for (int i = 0; i < 450; ++i)
        wide += "\xE7\x90\x83";  // one three-byte character
    CrashLogManager::Instance().AddCrashLog(wide);
    // The limit counts characters, not bytes: 400 characters of three bytes make 1200 bytes. A cut
    // after 400 bytes would leave 133 whole characters and one stray byte, which is not valid
    // UTF-8.
    EXPECT_EQ(CrashReporter::LogLines().at(0), wide.substr(0, 400 * 3));
}

TEST_F(BaseDebugTest, ErrorCostsOneErrorLineOneWarningOneCrashLogLineAndOneHandledException) {
    BaseDebug::LogError("broken row");
    auto lines = EngineLog::RecentLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "error: " + kErrorPrefix + "broken row");
    // Reporting the exception logs a warning of its own that repeats the error text, so one
    // LogError gives two engine lines. The crash log still gets a single line.
    EXPECT_TRUE(lines[1].starts_with("warning: " + kWarningPrefix));
    EXPECT_NE(lines[1].find(kErrorPrefix + "broken row"), std::string::npos);
    EXPECT_EQ(CrashReporter::LogLines().size(), 1u);
    auto exceptions = CrashReporter::Exceptions();
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].message, kErrorPrefix + "broken row");
}

TEST_F(BaseDebugTest, ExceptionIsWrittenWithoutPrefixAndReportedWithItsType) {
    BaseDebug::LogException(std::out_of_range("index 9"));
    auto lines = EngineLog::RecentLines();
    ASSERT_FALSE(lines.empty());
    // The type name comes from the thrown object and is part of the engine line, but in the crash
    // report it is a field of its own, next to the bare message.
    EXPECT_EQ(lines[0], "exception: std::out_of_range: index 9");
    auto exceptions = CrashReporter::Exceptions();
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].type, "std::out_of_range");
    EXPECT_EQ(exceptions[0].message, "index 9");
}

TEST_F(BaseDebugTest, EngineReporterSendsCaughtExceptionsThroughLogException) {
    Platform::Engine engine;
    // The reporter has to be in place before the frame runs the posted function. The engine
    // catches what that function throws and hands it over, so the exception does not reach this
    // test.
    BaseDebug::InstallEngineReporter(engine);
    engine.Dispatcher().Start();
    engine.Dispatcher().Post([] { throw std::logic_error("handler failed"); });
    engine.Frame();
    auto exceptions = CrashReporter::Exceptions();
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].type, "std::logic_error");
}

TEST_F(BaseDebugTest, WarningsFromTwoThreadsAreAllRecorded) {
    auto warn = [] {
        for (int i = 0; i < 200; ++i)
            BaseDebug::LogWarning("busy");
    };
    std::thread worker(warn);
    warn();
    worker.join();
    // Two threads log 200 lines each, and the join makes sure that both are done. The 400 here
    // counts lines and has nothing to do with the length limit of a line.
    EXPECT_EQ(CrashReporter::LogLines().size(), 400u);
}

}  // namespace
}  // namespace Pellagon
