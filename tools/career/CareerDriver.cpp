#include "CareerDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <thread>
#include <tuple>
#include <utility>

#include "DriverTexts.h"
#include "HubPlayer.h"
#include "ProcessMemory.h"
#include "app/Wiring.h"
#include "career/GameLogic.h"
#include "career/RoleDataUtil.h"
#include "career/RoundPress.h"
#include "competitions/BattleManager.h"
#include "competitions/BattleResult.h"
#include "foundation/FoundationPorts.h"
#include "foundation/config/AutoLoadConf.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfPersonalTrian.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "foundation/config/records/ConfClubPlayerBonus.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/core/DevData.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/TimeUtils.h"
#include "foundation/util/hollin/RandomUtils.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Random.h"
#include "platform/sdk/AdSdk.h"
#include "services/ads/AdSdkManager.h"
#include "sim/SimHelper.h"
#include "state/ContractData.h"
#include "state/DataManager.h"
#include "services/ServicesTexts.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/MatchStage.h"
#include "state/PlayoffMatch.h"
#include "state/RecordUtil.h"
#include "state/SaveFiles.h"
#include "state/StateTexts.h"
#include "state/rules/GameUtil.h"

namespace Pellagon::CareerRun {
namespace {

constexpr float MaxFatigue = 10.0f;
constexpr int EquipUpgradesPerRound = 3;
constexpr int CoachWeeksInHand = 8;  // an energy coach is hired only with this many weeks' fees in hand
constexpr int OfferTakenOneIn = 3;    // one round in this many, in a transfer month, takes an offer
constexpr int RewardsClaimedOneIn = 8;  // one round in this many looks for achievements and days to claim

// The one engine of the process: the press routine runs on its frames and the round's posts
// reach the main thread through its queue.
Platform::Engine& TheEngine() {
    static Platform::Engine* engine = [] {
        auto* made = new Platform::Engine(Platform::Engine::Options{.headless = true, .fixedFrameTime = 0.1});
        made->Dispatcher().Start();
        return made;
    }();
    return *engine;
}

// The generators of each press's round on the worker, derived from the career's seed.
std::mutex workerSeedMutex;
std::uint32_t workerSeed = 0;

std::function<void()> SeededRound(std::function<void()> round) {
    std::uint32_t seed;
    {
        std::lock_guard lock(workerSeedMutex);
        seed = workerSeed++;
    }
    return [round = std::move(round), seed] {
        Sim::SimHelper::SetSeed(seed);
        Sim::GaussianUtils::SetSeed(seed ^ 0x5bd1e995u);
        round();
    };
}

std::vector<std::filesystem::path> SaveFilePaths(int roleId) {
    std::vector<std::filesystem::path> paths;
    for (const std::string& name :
         {Data::SaveFiles::Career(roleId), Data::SaveFiles::Summary(roleId), Data::SaveFiles::Account()})
        paths.push_back(RecordUtil::MakeFileDirPath(StateTexts::RecordDir, name));
    return paths;
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<ConfHonorEnum, int> HonourCounts() {
    std::map<ConfHonorEnum, int> counts;
    for (const auto& [id, count] : FastLink::RoleData()->honorData._honorDict)
        counts[id] = count;
    return counts;
}

// How far the club went in the league's playoff of the season, as the playoff kept it.
std::pair<PlayoffReach, int> PlayoffReachOf(Data::RoleData& role, ConfMatchEnum league, ConfTeamEnum club) {
    for (const auto& match : role.matchData().GetAllMatchsByStage(league, static_cast<int>(MatchStage::PLAYOFF))) {
        const auto* playoff = dynamic_cast<const PlayoffMatch*>(match.get());
        if (playoff == nullptr)
            continue;
        if (playoff->finalChampion == club)
            return {PlayoffReach::Champion, 0};
        if (playoff->EliminatedRound > 0)
            return {PlayoffReach::Out, playoff->EliminatedRound};
        return {playoff->EliminatedRound == 0 ? PlayoffReach::NotQualified : PlayoffReach::LostFinal, 0};
    }
    return {PlayoffReach::Unknown, 0};
}

std::string RecentErrors() {
    std::string lines;
    for (const std::string& line : Platform::EngineLog::RecentLines())
        if (line.starts_with("error") || line.starts_with("exception"))
            lines += (lines.empty() ? "" : " | ") + line;
    return lines;
}

}  // namespace

CareerDriver::CareerDriver(DriverSettings settings) : settings_(std::move(settings)), choices_(settings_.seed) {
    report_.seed = settings_.seed;
    report_.duty = settings_.duty;
    report_.startLeague = settings_.league;
}

CareerDriver::~CareerDriver() {
    RoundPress::UseRoundWrap(nullptr);
    Platform::Clock::SetSource(nullptr);
}

void CareerDriver::PrepareGame() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::EngineLog::SetStderrEnabled(false);
        BaseDebug::Enable = true;
        Wiring::FillPorts();
        Platform::Engine& engine = TheEngine();
        AutoLoadConf& loader = engine.ActiveScene().CreateObject("CareerConfig").AddComponent<AutoLoadConf>();
        loader.StartRoutine(loader.LoadConf());
        for (int frame = 0; frame < 1000 && engine.Routines().Count() > 0; ++frame)
            engine.Frame();
        i18nManager::Instance().Initial();
        i18nManager::Instance().LoadTxtByLanguage();
        // As the start-up does: the events of the career go to the event log, if one is set.
        FoundationPorts::OnlineServices.Get()->StartSendLog();
        HubPlayer::On(engine);
    });
}

bool CareerDriver::SeasonsPlayed() const {
    return settings_.seasons > 0 && static_cast<int>(report_.seasons.size()) >= settings_.seasons;
}

int CareerDriver::Pick(int count) { return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(choices_); }

void CareerDriver::Fail(std::string_view invariant, std::string detail) {
    if (Failed())
        return;
    Date date = FastLink::RoleData() ? FastLink::RoleData()->today : Date{};
    report_.fault = CareerFault{round_, date, std::string(invariant), std::move(detail)};
}

// A fresh start in the career's own folder: a clock that stands still unless the driver moves
// it, the game's generators seeded, the records loaded from the empty folder.
void CareerDriver::StartRun() {
    PrepareGame();
    std::filesystem::create_directories(settings_.dataDir);
    Platform::AppPaths::SetDataDir(settings_.dataDir);
    clock_ = std::make_shared<Platform::FixedClock>(std::chrono::sys_days{std::chrono::year{2031} / 1 / 1});
    Platform::Clock::SetSource(clock_);
    TimeUtils::Startup();
    // The platform's seeds last: a generator made at its first use, in the first career of the
    // process only, takes one of them, and every career then draws them from the same start.
    RandUtil::SetSeed(settings_.seed);
    Hollin::RandomUtils::SetSeed(settings_.seed * 104729u + 3u);
    Battle::BattleManager::SeedForTest(settings_.seed * 15485863u + 5u);
    Sim::SimHelper::SetSeed(settings_.seed + 11u);
    Sim::GaussianUtils::SetSeed(settings_.seed + 13u);
    Platform::Random::SetTestSeed(settings_.seed * 7919u + 1u);
    {
        std::lock_guard lock(workerSeedMutex);
        workerSeed = settings_.seed * 2654435761u;
    }
    RoundPress::UseRoundWrap(SeededRound);
    DevData::toolsGranted = false;  // a fresh start has no grant of the developer tools
    // A fresh start of the ads SDK's stand-in, as at the game's start; with ads off it never starts.
    Platform::Sdk::AdSdk::Reset();
    AdSdkManager::Destroy();
    AdSdkManager::Instance();
    Platform::Sdk::AdSdk::SetAdsOff(settings_.adsOff);
    FoundationPorts::OnlineServices.Get()->InitAd();

    GameUtil::ClearAllManager();
    Data::DataManager::Destroy();
    Data::DataManager::Instance().LoadAllData();
    nextReload_ = std::uniform_int_distribution<int>(settings_.reloadEveryMin, settings_.reloadEveryMax)(choices_);
}

// The role is made through the creation screens with seeded choices; a league above the first is
// reached by a promotion at once.
void CareerDriver::CreateRole() {
    ConfigManger& config = ConfigManger::Instance();
    HubPlayer::Fault fault;
    HubPlayer::On(TheEngine()).OnVideoRefused([this] { NoteRefusedVideo(); });
    std::optional<int> made = HubPlayer::On(TheEngine()).CreateRole(
        fmt::format(DriverTexts::RoleName, settings_.seed), settings_.duty, [this](int count) { return Pick(count); },
        fault);
    if (!made) {
        Fail(fault.invariant, std::move(fault.detail));
        return;
    }
    roleId_ = *made;
    if (settings_.league == ConfMatchEnum::CLB)
        return;
    ConfRows<ConfTeam> upper = settings_.league == ConfMatchEnum::MiPB ? config.GetMiPBTeams() : config.GetMPBTeams();
    if (upper.empty()) {
        Fail(DriverTexts::BetweenRounds, fmt::format("no club of {} to start in", EnumToString(settings_.league)));
        return;
    }
    RoleDataUtil::PromoteToNextLeague(settings_.league, PickFrom(upper)->Id);
}

// One press of the main screen's next button, 1 s of the clock a press.
GameState CareerDriver::PlayRound() {
    HubPlayer::Fault fault;
    std::optional<GameState> outcome = HubPlayer::On(TheEngine()).PlayRound(settings_.maxRoundTime, fault);
    if (!outcome && RefillEnergyWithoutAds())
        outcome = HubPlayer::On(TheEngine()).PlayRound(settings_.maxRoundTime, fault);
    clock_->Advance(std::chrono::seconds(1));
    if (!outcome) {
        Fail(fault.invariant, std::move(fault.detail));
        return GameState::None;
    }
    return *outcome;
}

CareerReport CareerDriver::Play() {
    auto started = std::chrono::steady_clock::now();
    StartRun();
    try {
        CreateRole();
    } catch (const std::exception& error) {
        Fail(DriverTexts::BetweenRounds, fmt::format("creating the role: {}", error.what()));
    }
    if (!Failed())
        OpenSeason();
    HubPlayer::On(TheEngine()).ShowMain();
    // The rounds are checked from here: the creation's own log is the creation screen's.
    ResetErrorCheck();
    const int maxAge = ConfigManger::Instance().GetMaxAge();
    while (!Failed()) {
        if (round_ >= settings_.maxRounds) {
            Fail(DriverTexts::RoundBound, fmt::format("{} rounds played", round_));
            break;
        }
        if (std::chrono::steady_clock::now() - started > settings_.maxWallTime) {
            Fail(DriverTexts::TimeBound, fmt::format("{} s", settings_.maxWallTime.count()));
            break;
        }
        if (FastLink::RoleMiniData()->age > maxAge + 1) {
            Fail(DriverTexts::AgeBound, fmt::format("age {} past the last age {}", FastLink::RoleMiniData()->age, maxAge));
            break;
        }
        if (settings_.beforeRound)
            settings_.beforeRound();
        ++round_;
        const Date before = FastLink::Today();
        GameState outcome = PlayRound();
        if (Failed() || !CheckRound(outcome, before) || outcome == GameState::END)
            break;
        HubPlayer& hub = HubPlayer::On(TheEngine());
        HubPlayer::Fault fault;
        if (outcome == GameState::CD_DIAMOND || outcome == GameState::CD_COMMON) {
            if (!hub.ClearCoolDown(*clock_, fault))
                Fail(fault.invariant, std::move(fault.detail));
            continue;
        }
        try {
            // Read after the chain: a clutch duel that decides a final adds the season summary.
            if (!hub.AnswerChain([this](int count) { return Pick(count); }, fault))
                Fail(fault.invariant, std::move(fault.detail));
            NoteResults(before);
            CloseSeasonIfOver();
            if (!Failed())
                DevelopRole();
        } catch (const std::exception& error) {
            Fail(DriverTexts::BetweenRounds, error.what());
        }
        if (!Failed() && NewErrors() != 0)
            Fail(DriverTexts::NoEngineError, RecentErrors());
        if (!Failed() && settings_.reloads && round_ >= nextReload_)
            Reload();
        if (SeasonsPlayed())
            break;
    }
    auto summary = FastLink::RoleMiniData();
    auto role = FastLink::RoleData();
    report_.rounds = round_;
    report_.retired = summary && summary->isRetire;
    if (!Failed() && !report_.retired && !SeasonsPlayed())
        Fail(DriverTexts::NotRetired);
    if (summary && role) {
        report_.retireAge = summary->age;
        report_.retireYear = role->today.Year();
        report_.hallOfFameYear = role->HOFYear;
        report_.honours = HonourCounts();
        for (const auto& [year, stats] : summary->_seasonStatData)
            for (const auto& [key, value] : stats._statDict)
                report_.totals.AddData(key, value);
    }
    report_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    report_.peakKb = ProcessMemory::PeakKb();
    return report_;
}

// With ads off the ad stand-in logs each failed load as an error: the refusal is the point.
void CareerDriver::NoteRefusedVideo() {
    ResetErrorCheck();
    ++report_.videosRefused;
}

void CareerDriver::ResetErrorCheck() {
    errorsBefore_ = Platform::EngineLog::ErrorCount();
    Platform::EngineLog::ClearRecent();
}

// The errors logged since the last reset; with ads off the ads' failed loads, later retries
// included, are expected and do not count.
std::uint64_t CareerDriver::NewErrors() const {
    std::uint64_t errors = Platform::EngineLog::ErrorCount() - errorsBefore_;
    if (settings_.adsOff)
        for (const std::string& line : Platform::EngineLog::RecentLines())
            if (errors > 0 && line.starts_with("error") && line.find(ServicesTexts::LogAdLoadFailed) != std::string::npos)
                --errors;
    return errors;
}

// With ads off and too few diamonds for the recovery page's offer, the role's energy is filled
// as the offer would fill it, so that the career goes on.
bool CareerDriver::RefillEnergyWithoutAds() {
    if (!settings_.adsOff)
        return false;
    GameLogic::RoleMgr().RecoverFullEnergy();
    HubPlayer::On(TheEngine()).ShowMain();
    ResetErrorCheck();
    return true;
}

bool CareerDriver::CheckRound(GameState outcome, const Date& before) {
    if (outcome == GameState::ERROR || outcome == GameState::None) {
        Fail(DriverTexts::RoundOutcome, fmt::format("outcome {}; {}", static_cast<int>(outcome), RecentErrors()));
        return false;
    }
    if (outcome == GameState::END)
        return true;
    const auto role = FastLink::RoleData();
    const Date today = role->today;
    if (today < before)
        Fail(DriverTexts::DateBack, fmt::format("from {} to {}", before.ToString(), today.ToString()));
    else if (outcome == GameState::COMMON && !(before < today))
        Fail(DriverTexts::DateStill, fmt::format("still {}", today.ToString()));
    if (auto money = GameLogic::ItemMgr().GetCount(ConfResourceEnum::MONEY); money < 0)
        Fail(DriverTexts::MoneyNegative, std::to_string(money));
    if (auto diamonds = GameLogic::ItemMgr().GetCount(ConfResourceEnum::DIAMOND); diamonds < 0)
        Fail(DriverTexts::DiamondNegative, std::to_string(diamonds));
    // Full is 200, but granted energy (a random event's reward) may carry it past full.
    if (role->energy < 0)
        Fail(DriverTexts::EnergyRange, std::to_string(role->energy));
    if (role->Fatigue < 0 || role->Fatigue > MaxFatigue)
        Fail(DriverTexts::FatigueRange, fmt::format("{}", role->Fatigue));
    if (!Failed() && settings_.checkFiles)
        CheckFilesDecode();
    if (!Failed() && NewErrors() != 0)
        Fail(DriverTexts::NoEngineError, RecentErrors());
    else if (settings_.adsOff)
        ResetErrorCheck();  // so that the expected lines never outlive the log's recent lines
    return !Failed();
}

bool CareerDriver::CheckFilesDecode() {
    const auto dir = StateTexts::RecordDir;
    if (!RecordUtil::LoadData<Data::RoleData>(dir, Data::SaveFiles::Career(roleId_)))
        Fail(DriverTexts::FileDecodes, Data::SaveFiles::Career(roleId_));
    else if (!RecordUtil::LoadData<Data::RoleMiniData>(dir, Data::SaveFiles::Summary(roleId_)))
        Fail(DriverTexts::FileDecodes, Data::SaveFiles::Summary(roleId_));
    else if (!RecordUtil::LoadData<GameData>(dir, Data::SaveFiles::Account()))
        Fail(DriverTexts::FileDecodes, Data::SaveFiles::Account());
    return !Failed();
}

void CareerDriver::NoteResults(const Date& roundStart) {
    for (const auto& result : FastLink::Result()->GetAllEvents()) {
        // A result of a day before the season turned belongs to the season it closes.
        const Date day = roundStart.AddDays(result->Day);
        const bool inSeason = ledger_ && SeasonLedger::SeasonYearOf(day) == ledger_->Year();
        if (result->EventType == ConfEventTypeEnum::BattleEvent) {
            auto battle = std::dynamic_pointer_cast<BattleResult>(result);
            if (!battle || !battle->BattleData)
                continue;
            if (battle->BattleData->IsPlayerTeam())
                ++report_.games;
            if (inSeason)
                ledger_->NoteGame(*battle->BattleData);
            continue;
        }
        if (inSeason)
            ledger_->Note(*result);
    }
    if (ledger_ && !seasonPlayoff_ && ledger_->Reached().contains(Milestone::SeasonSummary)) {
        seasonPlayoff_ = PlayoffReachOf(*FastLink::RoleData(), ledger_->League(), seasonClub_);
        lineAtPlayoffEnd_ = FastLink::RoleMiniData()->GetStatData(FastLink::Today().Year());
    }
}

void CareerDriver::OpenSeason() {
    auto summary = FastLink::RoleMiniData();
    auto role = FastLink::RoleData();
    int year = SeasonLedger::SeasonYearOf(role->today);
    const int* entry = role->_enterLeagueYearDict.Find(summary->leagueLevel);
    ledger_.emplace(year, summary->leagueLevel, summary->age, entry ? *entry : year);
    honoursAtOpen_ = HonourCounts();
    seasonClub_ = summary->TeamCode();
    seasonPlayoff_.reset();
    lineAtPlayoffEnd_ = {};
}

void CareerDriver::CloseSeasonIfOver() {
    if (!ledger_ || SeasonLedger::SeasonYearOf(FastLink::Today()) == ledger_->Year())
        return;
    CloseSeason();
    if (!Failed() && !FastLink::RoleMiniData()->isRetire)
        OpenSeason();
}

void CareerDriver::CloseSeason() {
    auto summary = FastLink::RoleMiniData();
    auto role = FastLink::RoleData();
    const SeasonLedger& ledger = *ledger_;
    SeasonLine line;
    line.year = ledger.Year();
    line.age = ledger.Age();
    line.league = ledger.League();
    // The club the season was played for: a promotion at its end names the next season's club.
    line.club = seasonClub_;
    const int clubId = EnumValue(seasonClub_);
    if (auto record = GameLogic::GameMgr().FindTeamWinData(ledger.League(), line.year, clubId)) {
        line.clubWins = record->Wins;
        line.clubLosses = record->Losses;
    }
    // The account keeps the league's last standings; the club record's rank is the screen's.
    if (auto account = FastLink::GameData())
        if (const Data::ClubRankData* standing = account->GetClubRank(ledger.League(), clubId))
            line.rank = standing->Rank;
    std::tie(line.playoff, line.playoffRound) =
        seasonPlayoff_.value_or(PlayoffReachOf(*role, ledger.League(), seasonClub_));
    line.games = ledger.Games();
    line.hasLine = summary->_seasonStatData.Find(line.year) != nullptr;
    line.line = summary->GetStatData(line.year);
    line.lineAtPlayoffEnd = lineAtPlayoffEnd_;
    for (const auto& [id, count] : HonourCounts()) {
        int gained = count - (honoursAtOpen_.contains(id) ? honoursAtOpen_.at(id) : 0);
        if (gained > 0)
            line.honours[id] = gained;
    }
    line.allStar = std::find(role->_allStarYears.begin(), role->_allStarYears.end(), line.year) != role->_allStarYears.end();
    line.national = ledger.National();
    line.nationalTeam = EnumValue(ledger.NationalTeam());
    line.weeklySalary = role->CurrentContract ? role->CurrentContract->weeklySalary : 0;
    line.residentKb = ProcessMemory::ResidentKb();
    line.savedKb = ProcessMemory::FolderKb(settings_.dataDir);
    line.reached.assign(ledger.Reached().begin(), ledger.Reached().end());
    report_.seasons.push_back(line);

    if (auto missing = ledger.Missing(); !missing.empty()) {
        std::string names;
        for (Milestone milestone : missing)
            names += (names.empty() ? "" : ", ") + std::string(MilestoneName(milestone));
        Fail(DriverTexts::SeasonLedger, fmt::format("{} season {} at age {} missed: {}", EnumToString(ledger.League()),
                                                    ledger.Year(), ledger.Age(), names));
        return;
    }
    for (const auto& match : role->matchData().GetAllMatches())
        if (match->state == MatchScheduleState::PLAYING && SeasonLedger::SeasonYearOf(match->startDate) == ledger.Year()) {
            Fail(DriverTexts::CompetitionsEnd, fmt::format("{} stage {} started {} still plays", EnumToString(match->MatchId),
                                                           match->Stage, match->startDate.ToString()));
            return;
        }
    if (summary->matchId != summary->leagueLevel)
        Fail(DriverTexts::BackToLeague, fmt::format("still in {} at the season's turn, league {}",
                                                    EnumToString(summary->matchId), EnumToString(summary->leagueLevel)));
}

// What a player does on the development screens between rounds, seeded.
void CareerDriver::DevelopRole() {
    HubPlayer::Fault fault;
    if (!HubPlayer::On(TheEngine()).Train([this](int count) { return Pick(count); }, WantedEnergyCoach(), fault)) {
        Fail(fault.invariant, std::move(fault.detail));
        return;
    }
    // Equipment rises only through the main screen's buttons and the upgrade screens.
    for (int upgrade = 0; upgrade < EquipUpgradesPerRound; ++upgrade) {
        std::optional<bool> raised = HubPlayer::On(TheEngine()).UpgradeEquipment([this](int count) { return Pick(count); }, fault);
        if (!raised) {
            Fail(fault.invariant, std::move(fault.detail));
            return;
        }
        if (!*raised)
            break;
    }
    if (Pick(RewardsClaimedOneIn) == 0)
        ClaimRewards();
    AnswerOffers();
}

void CareerDriver::ClaimRewards() {
    HubPlayer::Fault fault;
    HubPlayer::Claims claims;
    if (!HubPlayer::On(TheEngine()).ClaimRewards([this](int count) { return Pick(count); }, claims, fault)) {
        Fail(fault.invariant, std::move(fault.detail));
        return;
    }
    report_.achievementsClaimed += claims.achievements;
    report_.pointRewardsClaimed += claims.pointRewards;
    report_.daysClaimed += claims.days;
}

// In the months that take a transfer, a player takes another club's offer now and then.
void CareerDriver::AnswerOffers() {
    const int month = FastLink::Today().Month();
    if (month != 1 && month != 11 && month != 12)
        return;
    IContractManager& contracts = GameLogic::ContractMgr();
    const int club = FastLink::RoleMiniData()->clubId;
    std::vector<IContractManager::ContractPtr> offers;
    for (const IContractManager::ContractPtr& contract : contracts.GetAllContracts())
        if (contract && contract->State == Data::ContractState::Pending && contract->ClubId != club)
            offers.push_back(contract);
    if (!offers.empty() && Pick(OfferTakenOneIn) == 0)
        contracts.AcceptContract(PickFrom(offers));
}

// The cheapest energy coach while none works and the money lasts some weeks; 0 for none.
int CareerDriver::WantedEnergyCoach() const {
    auto role = FastLink::RoleData();
    const Data::PersonalCoachData* coach = role->TrainData.GetPersonalCoach(Data::PersonalCoachType::EnergyCoach);
    if (coach && coach->IsWork())
        return 0;
    ConfRow<ConfPersonalTrian> cheapest;
    for (const auto& row : ConfigManger::Instance().GetAllConfPersonalTrain())
        if (row->Type == static_cast<int>(Data::PersonalCoachType::EnergyCoach) && (!cheapest || row->WeekCost < cheapest->WeekCost))
            cheapest = row;
    if (cheapest && GameLogic::ItemMgr().GetCount(ConfResourceEnum::MONEY) >= std::int64_t{cheapest->WeekCost} * CoachWeeksInHand)
        return cheapest->Id;
    return 0;
}

// A restart: the files as the last saves left them, every manager and loaded record dropped, the
// account and the role loaded again; the records written again must equal the files.
void CareerDriver::Reload() {
    nextReload_ = round_ + std::uniform_int_distribution<int>(settings_.reloadEveryMin, settings_.reloadEveryMax)(choices_);
    ++report_.reloads;
    std::vector<std::filesystem::path> files = SaveFilePaths(roleId_);
    std::vector<std::string> before;
    for (const auto& file : files) {
        before.push_back(Bytes(file));
        if (before.back().empty()) {
            Fail(DriverTexts::FileDecodes, fmt::format("{} is missing or empty before the reload", file.string()));
            return;
        }
    }

    GameUtil::ClearAllManager();
    Data::DataManager::Destroy();
    Data::DataManager::Instance().LoadAllData();
    GameLogic::RoleMgr().LoginRole(roleId_);
    if (!FastLink::RoleData() || !FastLink::RoleMiniData()) {
        Fail(DriverTexts::RewrittenEqual, fmt::format("role {} did not load again", roleId_));
        return;
    }
    FastLink::MarkAllDirty();
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string after = Bytes(files[i]);
        if (after == before[i])
            continue;
        auto differs = std::mismatch(before[i].begin(), before[i].end(), after.begin(), after.end());
        Fail(DriverTexts::RewrittenEqual,
             fmt::format("{}: {} bytes before, {} after, first difference at byte {}", files[i].filename().string(),
                         before[i].size(), after.size(), std::distance(before[i].begin(), differs.first)));
        return;
    }
}

}  // namespace Pellagon::CareerRun
