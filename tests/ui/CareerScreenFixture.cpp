/*
 * Puts the career screens on a headless engine for each test and undoes the process-wide changes
 * afterwards. SetUp redirects the resources folder, loads tables and texts, and creates the
 * controller, while TearDown restores the text handler, the folder, the template cache and the log
 * output. In between, the helpers drive the screens by widget path, search the log and read the
 * career back from disk.
 */
#include "CareerScreenFixture.h"

#include <algorithm>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfEventType.h"
#include "foundation/config/records/ConfGoods.h"
#include "foundation/config/records/ConfMainMsg.h"
#include "foundation/config/records/ConfMainMsgType.h"
#include "foundation/config/records/ConfMainTextMsg.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "foundation/config/records/ConfResource.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/AppPaths.h"
#include "platform/EngineLog.h"
#include "state/RecordUtil.h"
#include "state/SaveFiles.h"
#include "state/StateTexts.h"
#include "support/ScreenResources.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/shell/UIController.h"
#include "ui/shell/frame/UISettings.h"

namespace Pellagon::Testing {

void CareerScreenTest::SetUp() {
    RoleRulesTest::SetUp();
    Platform::EngineLog::SetStderrEnabled(false);
    // The folder must be redirected before the cache is cleared and anything is loaded, or
    // templates and settings could come from another test's folder.
    Platform::AppPaths::SetResourcesDir(LinkScreenResources(resources_.Path()));
    Platform::UI::UITemplates::ClearCache();
    // The previous handler is kept so that TearDown can put it back.
    textKeys_ = Platform::UI::UITemplates::SetTextKeyHandler([](Platform::GameObject&, const std::string&) {});
    RegisterScreenTypes();
    ConfigManger& config = ConfigManger::Instance();
    config.LoadTable<ConfTeam>("ConfTeam");
    config.LoadTable<ConfDivision>("ConfDivision");
    config.LoadTable<ConfContract>("ConfContract");
    config.LoadTable<ConfMatch>("ConfMatch");
    config.LoadTable<ConfPersonalGoal>("ConfPersonalGoal");
    config.LoadTable<ConfGoods>("ConfGoods");
    config.LoadTable<ConfResource>("ConfResource");
    config.LoadTable<ConfTimeline>("ConfTimeline");
    config.LoadTable<ConfEvent>("ConfEvent");
    config.LoadTable<ConfEventType>("ConfEventType");
    config.LoadTable<ConfMainMsg>("ConfMainMsg");
    config.LoadTable<ConfMainMsgType>("ConfMainMsgType");
    config.LoadTable<ConfMainTextMsg>("ConfMainTextMsg");
    i18nManager::Instance().Initial();
    i18nManager::Instance().LoadTxtByLanguage();
    controller_ = &engine_.ActiveScene().CreateObject("ui").AddComponent<UIController>();
    // The settings are assigned before the first frame runs, so the controller already has them
    // when it is first updated.
    controller_->defaultUISettings = UIFramework::UISettings::Load();
    engine_.Frame();
    // Taken last, so errors logged during setup are not counted by NewErrors.
    errorsBefore_ = Platform::EngineLog::ErrorCount();
}

void CareerScreenTest::TearDown() {
    Platform::UI::UITemplates::SetTextKeyHandler(textKeys_);
    Platform::AppPaths::SetResourcesDir(std::nullopt);
    // Cleared again so that the next test cannot reuse templates read from this test's folder.
    Platform::UI::UITemplates::ClearCache();
    Platform::EngineLog::SetStderrEnabled(true);
    RoleRulesTest::TearDown();
}

void CareerScreenTest::Click(const std::string& path) {
    // One frame before the click lets pending changes take effect, and one after it lets the
    // click's results appear.
    engine_.Frame();
    auto click = driver_.ClickOn(path);
    // A failed assertion leaves only this helper, so the calling test carries on after it.
    ASSERT_TRUE(click.done) << path << ": " << click.message;
    engine_.Frame();
}

bool CareerScreenTest::IsOpen(const std::string& id) const {
    const Platform::GameObject* screen = driver_.Find(id);
    // A screen that exists under an inactive parent counts as closed.
    return screen != nullptr && screen->ActiveInHierarchy();
}

bool CareerScreenTest::Shown(const std::string& path) const {
    const Platform::GameObject* widget = driver_.Find(path);
    return widget != nullptr && widget->ActiveInHierarchy();
}

// The parts must all occur in one line, in any order; parts spread over several lines do not
// match.
bool CareerScreenTest::Logged(const std::vector<std::string>& parts) {
    for (const auto& line : Platform::EngineLog::RecentLines())
        if (std::all_of(parts.begin(), parts.end(), [&](const auto& part) { return line.find(part) != std::string::npos; }))
            return true;
    return false;
}

std::uint64_t CareerScreenTest::NewErrors() const { return Platform::EngineLog::ErrorCount() - errorsBefore_; }

std::filesystem::path CareerScreenTest::CareerFile() const {
    return RecordUtil::MakeFileDirPath(StateTexts::RecordDir, Data::SaveFiles::Career(role_->RoleId));
}

// Reads the file again instead of using role_, so a test sees what was really saved.
std::shared_ptr<Data::RoleData> CareerScreenTest::SavedCareer() const {
    return RecordUtil::LoadData<Data::RoleData>(StateTexts::RecordDir, Data::SaveFiles::Career(role_->RoleId));
}

}  // namespace Pellagon::Testing
