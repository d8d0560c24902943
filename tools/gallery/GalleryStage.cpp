#include "GalleryStage.h"

#include <fmt/format.h>

#include "foundation/core/RoundGate.h"
#include "GalleryTexts.h"
#include "app/Wiring.h"
#include "career/GameLogic.h"
#include "career/RoleDataUtil.h"
#include "career/popups/RoundController.h"
#include "competitions/BattleManager.h"
#include "devtools/DevToolsScreens.h"
#include "foundation/config/AutoLoadConf.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/startup/LoadManager.h"
#include "foundation/startup/PlayerPrefsIds.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/TimeUtils.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "sim/SimHelper.h"
#include "state/DataManager.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/rules/GameUtil.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/flow/startup/LoadingUI.h"

namespace Pellagon::Gallery {
namespace {

constexpr std::uint32_t CareerSeed = 7;
// The wall clock and the device's user id stand still, so that count-downs and the shown id repeat.
constexpr std::chrono::sys_days GalleryNow{std::chrono::year{2031} / 1 / 1};
constexpr std::string_view GalleryUserId = "00000000-0000-4000-8000-000000000007";
constexpr int FrameBound = 2000;

// The careers' clubs and countries are drawn from one seeded generator, so each run shows the same.
template <class Rows>
const auto& Draw(const Rows& rows, std::mt19937& draw) {
    return rows[std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(draw)];
}

}  // namespace

GalleryStage::GalleryStage(std::filesystem::path dataDir)
    : engine_(Platform::Engine::Options{.headless = true, .fixedFrameTime = 1.0 / 60}),
      ui_(engine_, Platform::UI::UISystem::Options{}),
      driver_(engine_, ui_),
      dataDir_(std::move(dataDir)) {
    std::filesystem::create_directories(dataDir_);
    Platform::AppPaths::SetDataDir(dataDir_);
    Platform::Clock::SetSource(std::make_shared<Platform::FixedClock>(GalleryNow));
    Platform::Settings::SetString(PlayerPrefsIds::UserId, GalleryUserId);
    Wiring::FillPorts();
    RegisterScreenTypes();
    RegisterDevToolsScreenTypes();
    LoadConfiguration();
    MakeCareers();
    std::filesystem::remove_all(Pristine());
    std::filesystem::copy(dataDir_, Pristine(), std::filesystem::copy_options::recursive);
}

GalleryStage::~GalleryStage() {
    DropFrame();
    std::error_code ignored;
    std::filesystem::remove_all(Pristine(), ignored);
}

std::filesystem::path GalleryStage::Pristine() const {
    return dataDir_.parent_path() / (dataDir_.filename().string() + "-made");
}

// A state that plays rounds or changes its role saves it; the next state starts from the careers
// as they were made, so no state depends on the ones before it.
void GalleryStage::RestoreCareers() {
    GameUtil::ClearAllManager();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::copy(Pristine(), dataDir_, std::filesystem::copy_options::recursive);
    Data::DataManager::Instance().LoadAllData();
}

void GalleryStage::LoadConfiguration() {
    AutoLoadConf& loader = engine_.ActiveScene().CreateObject("GalleryConfig").AddComponent<AutoLoadConf>();
    loader.StartRoutine(loader.LoadConf());
    for (int frame = 0; frame < FrameBound && engine_.Routines().Count() > 0; ++frame)
        engine_.Frame();
    i18nManager::Instance().Initial();
    i18nManager::Instance().LoadTxtByLanguage();
    // The start-up itself stays off: the gallery says when the configuration is ready.
    engine_.ActiveScene().CreateObject("GalleryStartup").AddComponent<LoadManager>().SetEnabled(false);
    TimeUtils::Startup();
    Data::DataManager::Instance().LoadAllData();
}

namespace {

// Every generator from the same seed, so that a state draws the same alone or after others.
void SeedGenerators() {
    RandUtil::SetSeed(CareerSeed);
    Platform::Random::SetTestSeed(CareerSeed);
    Battle::BattleManager::SeedForTest(CareerSeed);
    // The games played without a seed of their own draw from the thread's simulation generators.
    Sim::SimHelper::SetSeed(CareerSeed);
    Sim::GaussianUtils::SetSeed(CareerSeed + 1);
}

}  // namespace

// One role per league and duty, each made as a new role is and promoted to its league.
void GalleryStage::MakeCareers() {
    SeedGenerators();
    std::mt19937 draw(CareerSeed);
    ConfigManger& config = ConfigManger::Instance();
    ConfRows<ConfCountry> countries = config.GetConfCountriesForCreateRole();
    const std::pair<ConfMatchEnum, ConfRows<ConfTeam>> leagues[] = {
        {ConfMatchEnum::CLB, config.GetCLBTeams()},
        {ConfMatchEnum::MiPB, config.GetMiPBTeams()},
        {ConfMatchEnum::MPB, config.GetMPBTeams()}};
    const ConfRows<ConfTeam> firstClubs = config.GetCLBTeams();
    if (countries.empty() || firstClubs.empty())
        throw std::runtime_error(std::string(GalleryTexts::NoCareerData));
    for (const auto& [league, clubs] : leagues) {
        for (PlayerDuty duty : {PlayerDuty::PITCHER, PlayerDuty::BATTER}) {
            const Sim::Position position = duty == PlayerDuty::PITCHER ? Sim::Position::SP : Sim::Position::SS;
            const std::string name = fmt::format(GalleryTexts::RoleName, EnumToString(league), EnumToString(duty));
            const int id = GameLogic::RoleMgr().CreateRole(name, 1 + int(roles_.size()), position,
                                                           static_cast<ConfCountryEnum>(Draw(countries, draw)->Id),
                                                           static_cast<ConfTeamEnum>(Draw(firstClubs, draw)->Id), duty);
            GameLogic::RoleMgr().LoginRole(id);
            if (league != ConfMatchEnum::CLB && !clubs.empty())
                RoleDataUtil::PromoteToNextLeague(league, Draw(clubs, draw)->Id);
            roles_[{league, duty}] = id;
        }
    }
    GameUtil::ClearAllManager();
}

void GalleryStage::MarkRetired(ConfMatchEnum league, PlayerDuty duty) {
    const int id = roles_.at({league, duty});
    std::shared_ptr<Data::RoleMiniData> summary;
    if (Data::DataManager::Instance().TryGetRoleMiniData(id, summary))
        summary->isRetire = true;
    if (auto account = FastLink::GameData())
        account->SetLastPlayedRole(id);
}

void GalleryStage::KeepOnlyRole(ConfMatchEnum league, PlayerDuty duty) {
    const int kept = roles_.at({league, duty});
    for (const auto& [key, id] : roles_)
        if (id != kept && Data::DataManager::Instance().DeleteRoleData(id))
            if (auto account = FastLink::GameData())
                account->DeleteRoleId(id);
    if (auto account = FastLink::GameData())
        account->SetLastPlayedRole(kept);
}

void GalleryStage::LoginRole(ConfMatchEnum league, PlayerDuty duty) {
    GameUtil::ClearAllManager();
    GameLogic::RoleMgr().LoginRole(roles_.at({league, duty}));
}

// The state's animations end with its frame.
void GalleryStage::DropFrame() {
    if (uiObject_ == nullptr)
        return;
    engine_.Tweens().KillAll();
    if (UIFramework::UIFrame* frame = UIController::Instance().uiFrame)
        engine_.ActiveScene().Destroy(frame->Object());
    engine_.ActiveScene().Destroy(*uiObject_);
    uiObject_ = nullptr;
    engine_.Frame();
    // A state may hold the main thread's answers as a round does; they find no screen now.
    if (RoundGate::IsClosed())
        RoundGate::Open();
}

void GalleryStage::Reopen() {
    RestoreCareers();
    ConfigManger::Instance().RestoreFileOrder();
    SeedGenerators();
    OpenLoading(true);
    UIController::Instance().HidePanel(UIController::ScreenIdOf<LoadingUI>());
}

void GalleryStage::OpenLoading(bool configurationReady) {
    DropFrame();
    GameUtil::ClearAllManager();
    // A chain left waiting behind a screen of the old frame, and its forcing, end with the frame.
    RoundController::Destroy();
    LoadManager::Instance().ConfigLoadFinish = configurationReady;
    uiObject_ = &engine_.ActiveScene().CreateObject("GalleryUI");
    uiObject_->AddComponent<UIController>().defaultUISettings = UIFramework::UISettings::Load();
    engine_.Frame();
}

Platform::GameObject* GalleryStage::ScreenObject(const std::string& screenId) const {
    UIFramework::UIFrame* frame = UIController::Instance().uiFrame;
    if (frame == nullptr)
        return nullptr;
    UIFramework::IUIScreenController* screen = frame->WindowLayer()->GetScreen(screenId);
    if (screen == nullptr)
        screen = frame->PanelLayer()->GetScreen(screenId);
    auto* component = dynamic_cast<Platform::Component*>(screen);
    return component != nullptr ? &component->Object() : nullptr;
}

}  // namespace Pellagon::Gallery
