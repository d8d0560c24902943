/*
 * Joins the ports that the layers declare to the managers and screens that do the work. The
 * adapters in the unnamed namespace hold no state: a call on a port lands in one of them and goes
 * on to a singleton, one of GameLogic's managers or a static helper, with at most a cast or a
 * check on the way. FillPorts gives ports a shared adapter, or a getter where the manager behind
 * the port can be replaced while the game runs. CheckPorts then lists the ports still empty, so it
 * has to run after FillPorts and before anything uses a port.
 */
#include "app/Wiring.h"

#include "app/AppTexts.h"
#include "app/ReviewRateWindow.h"
#include "services/RatingPromptManager.h"
#include "app/ShellPopScreens.h"
#include "career/AwardManager.h"
#include "career/CareerPorts.h"
#include "career/CareerRoleContext.h"
#include "career/GameLogic.h"
#include "career/IContractManager.h"
#include "career/IGameManager.h"
#include "career/MessageFactory.h"
#include "career/MessageKinds.h"
#include "career/MessageManager.h"
#include "career/SaveFailureTip.h"
#include "competitions/CompetitionKinds.h"
#include "competitions/CompetitionsPorts.h"
#include "foundation/FoundationPorts.h"
#include "foundation/core/ActionManager.h"
#include "foundation/i18n/LocalText.h"
#include "platform/ComponentRegistry.h"
#include "platform/ui/UITemplates.h"
#include "services/AnalyticsManager.h"
#include "services/IpCountryLookup.h"
#include "services/ReportLogManager.h"
#include "services/SocialSdkManager.h"
#include "services/ads/AdManager.h"
#include "services/server/EmailManager.h"
#include "services/server/ServerValidator.h"
#include "sim/SimPorts.h"
#include "state/RoleSnapshot.h"
#include "state/SavedRoleSource.h"
#include "state/RecordUtil.h"
#include "state/StatePorts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/UIPorts.h"
#include "ui/screens/flow/hub/MainUI.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"
#include "ui/shell/icons/UIColor.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Pellagon::Wiring {
namespace {

// Nothing here enforces an order between these calls or remembers that one was made; both are left
// to the caller of the port.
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
    // Asked for at each call and not stored, so the answer comes from whichever game manager
    // GameLogic holds at that moment.
    std::string GetUuid() override { return GameLogic::GameMgr().GetUuid(); }
};

class ShellFeedback final : public IShell {
public:
    void StopBgm() override { AudioManager::Instance().StopBgm(); }
    void StartBgm() override { AudioManager::Instance().StartBgm(); }
    void ShowTip(const std::string& text) override { UIUtil::ShowTip(text); }
};

// The sprites are passed on by reference without a copy, so they must outlive the caller's use of
// them; only the colour is returned by value. Ids, names and quality numbers reach IconUtil and
// UIColor unchecked by this adapter.
class ShellIcons final : public IIcons {
public:
    using Sprite = Platform::UI::Sprite;
    const Sprite& TeamLogo(ConfTeamEnum team) override { return IconUtil::GetTeamLogo(team); }
    const Sprite& CountryIcon(ConfCountryEnum country) override { return IconUtil::GetCountryIcon(country); }
    const Sprite& HonorIcon(const std::string& iconName) override { return IconUtil::GetHonorIcon(iconName); }
    const Sprite& GoodsIcon(int itemId) override { return IconUtil::GetGoodsIcon(itemId); }
    const Sprite& ResourceIcon(int resourceId) override { return IconUtil::GetResourceIcon(resourceId); }
    const Sprite& QualityBg(int quality) override { return IconUtil::GetQualityBg(quality); }
    Platform::Color QualityColor(int quality) override { return UIColor::GetColor(quality); }
};

class ServicesRewardAds final : public IRewardAds {
public:
    void ShowRewardAd(VideoAdPlacement placement, std::function<void()> reward) override {
        // The reward callback is moved into the ad manager and never run here, so a reward is
        // granted only if the ad manager calls it. The caller must not grant it a second time
        // after this returns.
        AdManager::Instance().ShowRewardAd(placement, std::move(reward));
    }
};

// The career layer has a tip port of its own, apart from ShellFeedback's. Both end in
// UIUtil::ShowTip, so a change there shows in both.
class CareerScreens final : public ICareerScreens {
public:
    void ShowTip(const std::string& text) override { UIUtil::ShowTip(text); }
};

// Gives the career's events to the report manager. The port's callers stay free of the services
// layer, so a new event needs a method on the port as well as one here.
class ServicesEventLog final : public IEventLog {
public:
    void LogReg() override { ReportLogManager::Instance().LogReg(); }
    void LogDiamond(ItemChangeReason reason, int amount) override {
        ReportLogManager::Instance().LogDiamond(reason, amount);
    }
    void LogHonor(int honorId, int year) override { ReportLogManager::Instance().LogHonor(honorId, year); }
    void LogEquipment(int armorId, int level) override { ReportLogManager::Instance().LogEquipment(armorId, level); }
    void LogStagePass() override { ReportLogManager::Instance().LogStagePass(); }
    void CheckLogAgeSkillOnSeasonStart(int matchId, int stage) override {
        ReportLogManager::Instance().CheckLogAgeSkillOnSeasonStart(matchId, stage);
    }
};

// The screens' reports go to the report facade, the game server's checks and mail to its channel
// and the review prompt to its manager.
class ServicesScreenServices final : public IScreenServices {
public:
    void LogShowEnterButton() override { ReportLogManager::Instance().LogShowEnterButton(); }
    void LogLogin() override { ReportLogManager::Instance().LogLogin(); }
    // The port carries no details for this report, so an empty argument is passed in their place.
    void LogCreateRole() override { ReportLogManager::Instance().LogCreateRole({}); }
    void CheckGameUpdate(std::function<void(int, std::string, std::string)> onUpdate) override {
        // The callback is moved on and not kept, here and in the other server calls below. Whether
        // and when it runs is up to ServerValidator, so whatever it captures must live until then.
        ServerValidator::Instance().CheckGameUpdate(std::move(onUpdate));
    }
    void CheckRegion(std::function<void()> onRegion) override {
        ServerValidator::Instance().CheckRegion(std::move(onRegion));
    }
    void OpenGm(std::function<void(bool)> callback) override { ServerValidator::Instance().OpenGm(std::move(callback)); }
    void CheckEmail(std::function<void(bool)> callback) override {
        ServerValidator::Instance().CheckEmail(std::move(callback));
    }
    void GetEmailList(std::function<void(std::vector<EmailData>)> onList, std::function<void()> onFail) override {
        // Two outcomes, two callbacks: both are handed over together and this adapter runs
        // neither, so an error in the request can reach the screen only through onFail.
        ServerValidator::Instance().GetEmailList(std::move(onList), std::move(onFail));
    }
    void ReadEmail(int mailId, std::function<void(std::vector<ItemData>)> onRead, std::function<void()> onFail) override {
        ServerValidator::Instance().ReadEmail(mailId, std::move(onRead), std::move(onFail));
    }
    // Mail has two sources: this and the next two methods use the list EmailManager holds, while
    // GetEmailList and ReadEmail above go to ServerValidator. The caller gets its own vector, so a
    // state change must go through ChangeEmailState to reach the manager.
    std::vector<EmailData> GetEmailDatas() override { return EmailManager::Instance().GetEmailDatas(); }
    bool HasEmailUnread() override { return EmailManager::Instance().HasEmailUnread(); }
    void ChangeEmailState(int mailId, int state) override { EmailManager::Instance().ChangeEmailState(mailId, state); }
    // The names differ on purpose of the call: RequestReview maps to ShopReviewDevice, not to the
    // manager's TrigShopReview, which has its own method below. Swapping them would compile, as
    // both take no argument.
    void RequestReview() override { RatingPromptManager::Instance().ShopReviewDevice(); }
    void TrigShopReview() override { RatingPromptManager::Instance().TrigShopReview(); }
    void LogMatch(ConfMatchEnum league, int year, bool played, bool won) override {
        // The report takes the league as a plain number, so the enum is turned into its value
        // here.
        ReportLogManager::Instance().LogMatch(EnumValue(league), year, played, won);
    }
    void LogClutch(int awayScore, int homeScore, int duty, bool isWin) override {
        ReportLogManager::Instance().LogClutch(awayScore, homeScore, duty, isWin);
    }
    void LogContract(int goalId) override { ReportLogManager::Instance().LogContract(goalId); }
    void LogSignCoach(int age, int matchId, int level, int type, int moneyCost, std::int64_t moneyLeft) override {
        ReportLogManager::Instance().LogSignCoach(age, matchId, level, type, moneyCost, moneyLeft);
    }
    void LogAchiev(int achvId, int playerCount, int year) override {
        ReportLogManager::Instance().LogAchiev(achvId, playerCount, year);
    }
    void LogAbilityLevel(int duty) override { ReportLogManager::Instance().LogAbilityLevel(duty); }
};

// The career logic's own order of dropping its manager instances.
class ResetOfGameLogic final : public IManagerReset {
public:
    // This drops managers that other ports hand out by reference. Code that kept such a reference
    // across the call would hold a manager that is gone, so fetch it from the port again
    // afterwards.
    void ClearAllManagers() override { GameLogic::ClearAllManager(); }
};

// What fills the ports whose real filler is not built yet: each answers as the game did before
// the ports, until the issue that builds the filler replaces it here.

// The career's effects of a simulated game, through GameLogic's managers and the message factory.
class CareerEffectsOfGameLogic final : public Sim::CareerEffects {
public:
    void UpdateProgress(int triggerId, int deltaValue, bool saveMax) override {
        // The simulation passes plain numbers and the career wants its enum. The cast checks no
        // range, so triggerId must already be a ConfAchvTriggerEnum value; the same holds for
        // statId in AddSeasonStatData.
        GameLogic::AchvMgr().UpdateProgress(static_cast<ConfAchvTriggerEnum>(triggerId), deltaValue, saveMax);
    }
    void GetSingleMvp() override { GameLogic::HonorMgr().GetSingleMvp(); }
    void AddSingleMvp() override { GameLogic::RoleMgr().AddSingleMvp(); }
    void AddSeasonStatData(int statId, int value) override {
        auto summary = GameLogic::RoleMiniData();
        // A stat without a current role has nowhere to go. Throwing, with the operation's name in
        // the text, stops the game's result from being lost silently.
        if (!summary)
            throw std::logic_error(fmt::format(AppTexts::EffectWithoutRole, "AddSeasonStatData"));
        summary->AddSeasonStatData(static_cast<ConfRoleStatEnum>(statId), value);
    }
    void CreateBattleMvpMessage() override { MessageFactory::CreateBattleMvpMessage(); }
};

// The main-screen messages a game leaves, through the message manager and factory.
class MatchMessagesOfFactory final : public IMatchMessages {
public:
    bool ExistMsgType(ConfMainMsgTypeEnum type) override { return MessageManager::Instance().ExistMsgType(type); }
    void CreateInjuryMessage(int injuryOrRecover) override { MessageFactory::CreateInjuryMessage(injuryOrRecover); }
    void CreateFatigueMessage(bool isFatigued) override { MessageFactory::CreateFatigueMessage(isFatigued); }
    void TryCreateBattleMessage(const Data::BattleData& battleData) override {
        // The factory takes a pointer, and taking the address of a reference means it is never
        // null here. The data still belongs to the caller.
        MessageFactory::TryCreateBattleMessage(&battleData);
    }
    void CreateLuckyBallMessage(int count) override { MessageFactory::CreateLuckyBallMessage(count); }
    void CreateNationalMessage(int value) override { MessageFactory::CreateNationalMessage(value); }
    void CreatePlayoffEliminatedMessage(int round) override { MessageFactory::CreatePlayoffEliminatedMessage(round); }
};

// The season titles' holders, from the award manager.
class SeasonKingsOfAwards final : public ISeasonKings {
public:
    std::vector<AwardPlayer> MakeAllKingPlayers(int year, ConfMatchEnum league) override {
        return AwardManager::Instance().MakeAllKingPlayers(year, league);
    }
};

// The main screen's club logo, while a main screen lives.
class HubClubRect final : public IMainClubRect {
public:
    // The result is empty when MainUI has no rectangle to give, so callers must test it before
    // placing anything by it.
    std::optional<ScreenRect> GetMainClubRectTransform() const override { return MainUI::ShownClubRect(); }
};

// The country the IP lookup keeps; empty until one is known.
class LookedUpIpCountry final : public IIpCountry {
public:
    std::string IpCountry() const override { return IpCountryLookup::CountryCode(); }
};

}  // namespace

void FillPorts() {
    // The ports share ownership of what they are given, so the adapters live on after this
    // function returns.
    FoundationPorts::OnlineServices.Fill(std::make_shared<ServicesOnline>());
    FoundationPorts::UserId.Fill(std::make_shared<AccountUserId>());
    FoundationPorts::Shell.Fill(std::make_shared<ShellFeedback>());
    FoundationPorts::LoadedRole.Fill(std::make_shared<SavedRoleSource>());
    FoundationPorts::UserInfo.Fill(std::make_shared<RoleSnapshot>());
    FoundationPorts::MainClubRect.Fill(std::make_shared<HubClubRect>());
    FoundationPorts::Icons.Fill(std::make_shared<ShellIcons>());
    UIPorts::RewardAds.Fill(std::make_shared<ServicesRewardAds>());
    UIPorts::ScreenServices.Fill(std::make_shared<ServicesScreenServices>());
    // Set on the manager itself and not through a port, so CheckPorts would not notice if this
    // line were missing.
    RatingPromptManager::Instance().SetReviewWindow(std::make_shared<ReviewRateWindow>());

    // The career managers of the moment: each use reaches GameLogic's current one, so a manager
    // that ClearAllManager dropped is made afresh on its next use.
    StatePorts::ItemMgr.FillGetter(+[]() -> IItemStock& { return GameLogic::ItemMgr(); });
    // The plus sign turns the lambda into a plain function pointer, which works only while it
    // captures nothing. The stated return type hands the manager out as the port's interface, by
    // reference and without a copy.
    StatePorts::HonorMgr.FillGetter(+[]() -> ILeagueHonors& { return GameLogic::HonorMgr(); });
    StatePorts::AbilityMgr.FillGetter(+[]() -> IRoleAbilities& { return GameLogic::AbilityMgr(); });
    StatePorts::EquipMgr.FillGetter(+[]() -> IEquipAddon& { return GameLogic::EquipMgr(); });
    StatePorts::AchvMgr.FillGetter(+[]() -> IAchvProgress& { return GameLogic::AchvMgr(); });
    // A fixed object will do here, unlike the getters around it: the adapter holds no manager, so
    // it stays usable after it has cleared them all.
    StatePorts::ManagerReset.Fill(std::make_shared<ResetOfGameLogic>());
    // Also a getter, as the season manager is one of GameLogic's own. Filling this port with a
    // fixed object would tie it to one manager across a reset.
    CompetitionsPorts::SeasonMgr.FillGetter(+[]() -> ISeasonFlow& { return GameLogic::SeasonMgr(); });
    StatePorts::MatchKinds.Fill(std::make_shared<CompetitionKinds>());
    StatePorts::MessageKinds.Fill(std::make_shared<MessageKinds>());
    StatePorts::IpCountry.Fill(std::make_shared<LookedUpIpCountry>());

    CompetitionsPorts::Messages.Fill(std::make_shared<MatchMessagesOfFactory>());
    CompetitionsPorts::ContractGoals.FillGetter(+[]() -> IContractGoals& { return GameLogic::ContractMgr(); });
    // The game manager answers for the win history, the contract manager for the goals above; a
    // port's name need not match its manager's.
    CompetitionsPorts::WinHistory.FillGetter(+[]() -> ITeamWinHistory& { return GameLogic::GameMgr(); });
    CompetitionsPorts::SeasonKings.Fill(std::make_shared<SeasonKingsOfAwards>());

    SimPorts::Role.Fill(std::make_shared<CareerRoleContext>());
    SimPorts::CareerEffects.Fill(std::make_shared<CareerEffectsOfGameLogic>());

    CareerPorts::EventLog.Fill(std::make_shared<ServicesEventLog>());
    // Despite its name, LogSaveData is reported from the OnDataLoaded event, with the file and
    // size the event gives. The lambda captures nothing, so it can stay registered after this
    // function ends.
    RecordUtil::OnDataLoaded.Add([](const std::string& file, std::uintmax_t size) {
        ReportLogManager::Instance().LogSaveData(file, size);
    });
    CareerPorts::Screens.Fill(std::make_shared<CareerScreens>());
    // One object serves both ports. The career opens a screen by Show through PopScreens; when a
    // chain screen closes, NextPop through PopChain asks RoundController for the next. As the
    // object has no fields, the two ports share no state through it.
    auto popScreens = std::make_shared<ShellPopScreens>();
    CareerPorts::PopScreens.Fill(popScreens);
    UIPorts::PopChain.Fill(popScreens);
    SaveFailureTip::Listen();

    // The UI toolkit knows no game: a template's text key becomes a localised text here, which
    // copies of a row keep.
    Platform::ComponentRegistry::Register<I18n::LocalText>("LocalText");
    // The toolkit calls this back with a label and its key, and the key goes to the component's
    // constructor. Without the handler the toolkit would have no link to LocalText.
    Platform::UI::UITemplates::SetTextKeyHandler(
        [](Platform::GameObject& label, const std::string& key) { label.AddComponent<I18n::LocalText>(key); });
}

// Suppose two ports are empty: both names are joined into a single line on out and the result is
// false, upon which main's Run returns a failure before it creates the engine. With none empty,
// nothing is written to out.
bool CheckPorts(std::ostream& out) {
    std::vector<const PortBase*> empty = PortBase::ReportEmpty();
    if (empty.empty())
        return true;
    std::vector<std::string> names;
    // The pointers only refer to the ports and own nothing; the full names are collected first so
    // that they can be joined in one message.
    for (const PortBase* port : empty)
        names.push_back(port->FullName());
    out << fmt::format(AppTexts::PortsLeftEmpty, fmt::join(names, AppTexts::PortNameSeparator)) << '\n';
    return false;
}

}  // namespace Pellagon::Wiring
