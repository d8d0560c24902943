#include "services/AnalyticsManager.h"

#include "career/GameLogic.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/CrashReporter.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "services/ServicesTexts.h"

namespace Pellagon {
namespace {

void OnCrashSdkReady() {
    Platform::CrashReporter::SetUserId(GameLogic::GameMgr().GetUuid());
    CrashLogManager::Instance().LogAfterCrashSdkInitSuccess();
    Platform::EngineLog::Info(ServicesTexts::LogAnalyticsReady);
}

}  // namespace

void AnalyticsManager::InitAnalytics() {
    try {
        Platform::Engine::Current().Dispatcher().Post(OnCrashSdkReady);
    } catch (const std::exception& error) {
        BaseDebug::Log(error.what());
    }
}

}  // namespace Pellagon
