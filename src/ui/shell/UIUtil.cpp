#include "ui/shell/UIUtil.h"

#include "foundation/core/CrashLogManager.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/EngineLog.h"
#include "ui/shell/ShellTexts.h"

#include <fmt/format.h>

namespace Pellagon {

std::string UIUtil::Local(std::string_view key) { return i18nManager::Instance().i18n(key); }

void UIUtil::ShowTip(std::string_view text) {
    Platform::EngineLog::Info(fmt::format(ShellTexts::LogTip, text));
    CrashLogManager::Instance().LogTip();
    CrashLogManager::Instance().AddCrashLog(text);
}

}  // namespace Pellagon
