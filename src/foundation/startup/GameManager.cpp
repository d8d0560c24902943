/*
 * Each handler logs the notification and then raises its event. Pause and focus store their flag
 * before raising, so a listener that asks the manager during the event reads the value it is being
 * told.
 */
#include "foundation/startup/GameManager.h"

#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/startup/StartupTexts.h"

#include <fmt/format.h>

namespace Pellagon {

void GameManager::OnApplicationPause(bool paused) {
    BaseDebug::Log(fmt::format(StartupTexts::LogPause, paused));
    isApplicationPause = paused;
    ActionManager::Common::ApplicationPause.Raise(paused);
}

void GameManager::OnApplicationFocus(bool focused) {
    BaseDebug::Log(fmt::format(StartupTexts::LogFocus, focused));
    isApplicationFocus = focused;
    ActionManager::Common::ApplicationFocus.Raise(focused);
}

void GameManager::OnApplicationQuit() {
    BaseDebug::Log(StartupTexts::LogQuit);
    ActionManager::Common::ApplicationQuit.Raise();
}

}  // namespace Pellagon
