#include "ui/shell/AudioManager.h"

#include "platform/EngineLog.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {

void AudioManager::StartBgm() {
    bgmPlaying_ = true;
    Platform::EngineLog::Info(ShellTexts::LogBgmStarted);
}

void AudioManager::StopBgm() {
    bgmPlaying_ = false;
    Platform::EngineLog::Info(ShellTexts::LogBgmStopped);
}

}  // namespace Pellagon
