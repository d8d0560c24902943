#include "app/Wiring.h"

#include "app/AppTexts.h"
#include "career/CareerPorts.h"
#include "career/GameLogic.h"
#include "competitions/CompetitionKinds.h"
#include "competitions/CompetitionsPorts.h"
#include "foundation/FoundationPorts.h"
#include "foundation/i18n/LocalText.h"
#include "platform/ui/UITemplates.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/ReportLogManager.h"
#include "services/SocialSdkManager.h"
#include "sim/SimPorts.h"
#include "state/RoleSnapshot.h"
#include "state/SavedRoleSource.h"
#include "state/StatePorts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Pellagon::Wiring {
namespace {

class ServicesOnline final : public IOnlineServices {
public:
    void StartSendLog() override { ReportLogManager::Instance().StartSendLog(); }
    void InitAnalytics() override { AnalyticsManager::Instance().InitAnalytics(); }
    void InitSocialSdk() override { SocialSdkManager::Instance().InitSocialSdk(); }
    void InitAd() override { AdManager::Instance().InitAd(); }
    void StartLogOnlineTime() override { ReportLogManager::Instance().StartLogOnlineTime(); }
};

class AccountUserId final : public IUserId {
public:
    std::string GetUuid() override { return GameLogic::GameMgr().GetUuid(); }
};

class ShellFeedback final : public IShell {
public:
    void StopBgm() override { AudioManager::Instance().StopBgm(); }
    void StartBgm() override { AudioManager::Instance().StartBgm(); }
    void ShowTip(const std::string& text) override { UIUtil::ShowTip(text); }
};

class ServicesEventLog final : public IEventLog {
public:
    void LogReg() override { ReportLogManager::Instance().LogReg(); }
};

// What fills the ports whose real filler is not built yet: each answers as the game did before
// the ports, until the issue that builds the filler replaces it here.

// The career managers: using one fails, naming its port.
class CareerNotBuilt final : public IItemManager,
                             public IHonorManager,
                             public IAbilityManager,
                             public IEquipManager,
                             public IAchvManager,
                             public IManagerReset,
                             public ISeasonManager,
                             public Sim::CareerEffects {
public:
    explicit CareerNotBuilt(const PortBase& port) : port_(port) {}

    void AddResource(ConfResourceEnum, std::int64_t, ItemChangeReason, bool) override { Fail(); }
    void ReduceResource(ConfResourceEnum, std::int64_t, ItemChangeReason, bool) override { Fail(); }
    bool CheckEnough(ConfResourceEnum, std::int64_t) override { Fail(); }
    std::int64_t GetCount(ConfResourceEnum) override { Fail(); }
    int GetCount(ConfGoodsEnum) override { Fail(); }
    bool AddItem(const ItemData&, ItemChangeReason, bool) override { Fail(); }
    void AddItem(const std::vector<ItemData>&, ItemChangeReason, bool) override { Fail(); }
    void ReduceItem(const std::vector<ItemData>&, ItemChangeReason, bool) override { Fail(); }
    void Initialize() override { Fail(); }
    int GetAvgLevel() override { Fail(); }
    int GetAllEquipAbilityAddon() override { Fail(); }
    void UpdateProgress(int, int, bool) override { Fail(); }
    void ClearAllManagers() override { Fail(); }
    void SeasonStart(Date, ConfMatchEnum, MatchStage) override { Fail(); }
    void SeasonEnd(std::shared_ptr<MatchBase>, ConfMatchEnum, MatchStage, int, Date) override { Fail(); }
    void SeasonHalfEnd(ConfMatchEnum, int, Date) override { Fail(); }
    bool HasHalfRegularEnd(ConfMatchEnum, Date) override { Fail(); }
    std::vector<TeamRankData> GetRegularPromoteTeams(ConfMatchEnum) override { Fail(); }
    std::shared_ptr<MatchBase> GetMatchByDivision(ConfMatchEnum, ConfDivisionEnum) override { Fail(); }
    void GetSingleMvp() override { Fail(); }
    void GetSeasonWKing() override { Fail(); }
    void AddSingleMvp() override { Fail(); }
    void AddSeasonStatData(int, int) override { Fail(); }
    void CreateBattleMvpMessage() override { Fail(); }

private:
    [[noreturn]] void Fail() const {
        throw std::logic_error(fmt::format(AppTexts::PortNotBuilt, port_.FullName()));
    }

    const PortBase& port_;
};

template <class Interface>
void FillWithCareerNotBuilt(Port<Interface>& port) {
    port.Fill(std::make_shared<CareerNotBuilt>(port));
}

// No role plays until the career logic loads one.
class NoRole final : public Sim::RoleContext {
public:
    float AbilityToBattleAttrFactor(Sim::SingleAttribute) const override { return 0; }
    float Fatigue() const override { return 0; }
    int ClubId() const override { return 0; }
    int NationalTeamId() const override { return 0; }
    bool DisallowMatchDraw() const override { return false; }
};

// No hub screen answers until the screens are built.
class NoHubScreen final : public IMainClubRect {
public:
    std::optional<ScreenRect> GetMainClubRectTransform() const override { return std::nullopt; }
};

// No country is found from the IP address until the online services look it up.
class NoIpCountry final : public IIpCountry {
public:
    std::string IpCountry() const override { return {}; }
};

}  // namespace

void FillPorts() {
    FoundationPorts::OnlineServices.Fill(std::make_shared<ServicesOnline>());
    FoundationPorts::UserId.Fill(std::make_shared<AccountUserId>());
    FoundationPorts::Shell.Fill(std::make_shared<ShellFeedback>());
    FoundationPorts::LoadedRole.Fill(std::make_shared<SavedRoleSource>());
    FoundationPorts::UserInfo.Fill(std::make_shared<RoleSnapshot>());
    FoundationPorts::MainClubRect.Fill(std::make_shared<NoHubScreen>());

    FillWithCareerNotBuilt(StatePorts::ItemMgr);
    FillWithCareerNotBuilt(StatePorts::HonorMgr);
    FillWithCareerNotBuilt(StatePorts::AbilityMgr);
    FillWithCareerNotBuilt(StatePorts::EquipMgr);
    FillWithCareerNotBuilt(StatePorts::AchvMgr);
    FillWithCareerNotBuilt(StatePorts::ManagerReset);
    FillWithCareerNotBuilt(CompetitionsPorts::SeasonMgr);
    StatePorts::MatchKinds.Fill(std::make_shared<CompetitionKinds>());
    StatePorts::IpCountry.Fill(std::make_shared<NoIpCountry>());

    SimPorts::Role.Fill(std::make_shared<NoRole>());
    FillWithCareerNotBuilt(SimPorts::CareerEffects);

    CareerPorts::EventLog.Fill(std::make_shared<ServicesEventLog>());

    // The UI toolkit knows no game: a template's text key becomes a localised text here.
    Platform::UI::UITemplates::SetTextKeyHandler(
        [](Platform::GameObject& label, const std::string& key) { label.AddComponent<I18n::LocalText>(key); });
}

bool CheckPorts(std::ostream& out) {
    std::vector<const PortBase*> empty = PortBase::ReportEmpty();
    if (empty.empty())
        return true;
    std::vector<std::string> names;
    for (const PortBase* port : empty)
        names.push_back(port->FullName());
    out << fmt::format(AppTexts::PortsLeftEmpty, fmt::join(names, AppTexts::PortNameSeparator)) << '\n';
    return false;
}

}  // namespace Pellagon::Wiring
