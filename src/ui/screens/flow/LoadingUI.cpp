#include "ui/screens/flow/LoadingUI.h"

#include "foundation/startup/LoadManager.h"
#include "foundation/util/TimeUtils.h"
#include "ui/shell/AudioManager.h"

namespace Pellagon {

void LoadingUI::Awake() { TimeUtils::Startup(); }

void LoadingUI::Start() { StartRoutine(WaitForConfiguration()); }

// Never gives up: a start-up that failed leaves the screen waiting, as the log tells.
Platform::Routine LoadingUI::WaitForConfiguration() {
    while (!LoadManager::Instance().ConfigLoadFinish)
        co_await Platform::WaitSeconds{kPollSeconds};
    AudioManager::Instance().StartBgm();
    loaded_ = true;
    OnLoaded.Raise();
}

}  // namespace Pellagon
