#include "services/SocialSdkManager.h"

#include "platform/EngineLog.h"
#include "services/ServicesTexts.h"

namespace Pellagon {

void SocialSdkManager::InitSocialSdk() { Platform::EngineLog::Info(ServicesTexts::LogSocialSdkAbsent); }

}  // namespace Pellagon
