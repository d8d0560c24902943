/*
 * InitAd writes one line to the engine log and starts nothing.
 */
#include "services/AdManager.h"

#include "platform/EngineLog.h"
#include "services/ServicesTexts.h"

namespace Pellagon {

void AdManager::InitAd() { Platform::EngineLog::Info(ServicesTexts::LogAdSdkAbsent); }

}  // namespace Pellagon
