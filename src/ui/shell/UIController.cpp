/*
 * Keeps the list of registered screen ids and passes open, hide and close requests on to the UI
 * frame. Start makes the frame, and until then opening fails with an error while hiding and
 * closing only log. The id list is static and separate from the frame, so screen types can
 * register before the frame exists.
 */
#include "ui/shell/UIController.h"

#include "foundation/core/CrashLogManager.h"
#include "platform/ui/UITemplates.h"
#include "ui/shell/UIUtil.h"

#include <algorithm>

namespace Pellagon {
namespace {

// Held inside a function so the list is built on first use, even when a registration runs during
// static initialisation.
std::vector<std::string>& ScreenTypes() {
    static std::vector<std::string> ids;
    return ids;
}

}  // namespace

const std::vector<std::string>& UIController::ScreenTypeIds() { return ScreenTypes(); }

bool UIController::CanOpen(const std::string& screenId) {
    const auto& ids = ScreenTypes();
    // The list is checked first, so an unregistered id never reaches the template lookup.
    return std::find(ids.begin(), ids.end(), screenId) != ids.end() &&
           Platform::UI::UITemplates::IsShipped(fmt::format("{}{}", ShellTexts::ScreenTemplateFolder, screenId));
}

void UIController::NoteScreenType(const std::string& id) {
    // Registering a type again leaves its place in the list unchanged.
    if (std::find(ScreenTypes().begin(), ScreenTypes().end(), id) == ScreenTypes().end())
        ScreenTypes().push_back(id);
}

void UIController::Start() {
    uiFrame = defaultUISettings.CreateUIInstance(true);
    std::string id(ShellTexts::StartScreenId);
    BaseDebug::Log(fmt::format(ShellTexts::LogShowPanel, id));
    OpenPanel(id);
}

bool UIController::OpenPanel(const std::string& screenId, std::shared_ptr<UIFramework::IScreenProperties> properties) {
    if (uiFrame == nullptr) {
        BaseDebug::LogError(fmt::format(ShellTexts::NoFrame, screenId));
        return false;
    }
    return uiFrame->ShowScreen(screenId, std::move(properties));
}

void UIController::HidePanel(const std::string& screenId) {
    if (screenId.empty()) {
        BaseDebug::LogWarning(ShellTexts::HidePanelWithoutId);
        return;
    }
    CrashLogManager::Instance().LogWindowClose(screenId);
    if (uiFrame != nullptr)
        uiFrame->HidePanel(screenId);
}

void UIController::CloseWindow(const std::string& screenId) {
    BaseDebug::Log(fmt::format(ShellTexts::LogCloseWindow, screenId));
    CrashLogManager::Instance().LogWindowClose(screenId);
    if (uiFrame != nullptr)
        uiFrame->HideScreen(screenId);
}

// Rewards waiting for their window are dropped with the windows.
void UIController::CloseAll() {
    BaseDebug::Log(ShellTexts::LogCloseAll);
    // Emptied before the windows go, so a reward callback run by the hiding finds no list to open.
    UIUtil::ClearAllRewardInQueue();
    if (uiFrame == nullptr)
        return;
    uiFrame->HideAll(false);
    uiFrame->CloseAllWindows(true);
}

}  // namespace Pellagon
