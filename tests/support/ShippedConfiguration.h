#pragma once

#include "foundation/config/AutoLoadConf.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/Engine.h"

namespace Pellagon::Testing {

// Every shipped table and the localisation table, loaded as the start-up does: one table a frame
// on the engine, then the texts of the language in use.
inline void LoadShippedConfiguration(Platform::Engine& engine) {
    AutoLoadConf& conf = engine.ActiveScene().CreateObject("config").AddComponent<AutoLoadConf>();
    conf.StartRoutine(conf.LoadConf());
    for (int frame = 0; frame < 1000 && engine.Routines().Count() > 0; ++frame)
        engine.Frame();
    i18nManager::Instance().Initial();
    i18nManager::Instance().LoadTxtByLanguage();
}

}  // namespace Pellagon::Testing
