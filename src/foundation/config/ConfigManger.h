#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/ConfigTexts.h"
#include "foundation/config/IConfigTable.h"
#include "foundation/config/NamedEnum.h"
#include "foundation/config/enums/AwardTypeEnum.h"
#include "foundation/config/enums/ConfAbilityEnum.h"
#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfEventTypeEnum.h"
#include "foundation/config/enums/ConfGoodsEnum.h"
#include "foundation/config/enums/ConfHexagonEnum.h"
#include "foundation/config/enums/ConfHonorEnum.h"
#include "foundation/config/enums/ConfMPBGroupEnum.h"
#include "foundation/config/enums/ConfMainMsgTypeEnum.h"
#include "foundation/config/enums/ConfMainTextMsgEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfMiscRewardEnum.h"
#include "foundation/config/enums/ConfPitchBallEnum.h"
#include "foundation/config/enums/ConfResourceEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/records/Conf7Days.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfAbilityLevel.h"
#include "foundation/config/records/ConfAchv.h"
#include "foundation/config/records/ConfAchvGroup.h"
#include "foundation/config/records/ConfAchvPointReward.h"
#include "foundation/config/records/ConfAge.h"
#include "foundation/config/records/ConfArmor.h"
#include "foundation/config/records/ConfArmorAbility.h"
#include "foundation/config/records/ConfArmorEffect.h"
#include "foundation/config/records/ConfArmorLevel.h"
#include "foundation/config/records/ConfAwardNpc.h"
#include "foundation/config/records/ConfBaseProp.h"
#include "foundation/config/records/ConfBatBall.h"
#include "foundation/config/records/ConfBattleWLFactor.h"
#include "foundation/config/records/ConfBoxReward.h"
#include "foundation/config/records/ConfClubPlayerBonus.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/config/records/ConfCountryTeam2Country.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfDraftNpc.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfEventType.h"
#include "foundation/config/records/ConfExchange.h"
#include "foundation/config/records/ConfGoods.h"
#include "foundation/config/records/ConfHexagon.h"
#include "foundation/config/records/ConfHofNpc.h"
#include "foundation/config/records/ConfHonor.h"
#include "foundation/config/records/ConfMPBGroup.h"
#include "foundation/config/records/ConfMainMsg.h"
#include "foundation/config/records/ConfMainMsgType.h"
#include "foundation/config/records/ConfMainTextMsg.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "foundation/config/records/ConfMiPB2MPB.h"
#include "foundation/config/records/ConfMiscReward.h"
#include "foundation/config/records/ConfMyAbility.h"
#include "foundation/config/records/ConfName.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "foundation/config/records/ConfPersonalTrian.h"
#include "foundation/config/records/ConfPitchBall.h"
#include "foundation/config/records/ConfPitchBallLevel.h"
#include "foundation/config/records/ConfPlayStep.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/config/records/ConfPrestige.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/config/records/ConfRandomEventChoose.h"
#include "foundation/config/records/ConfResource.h"
#include "foundation/config/records/ConfRoles.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfScheduleStage.h"
#include "foundation/config/records/ConfShop.h"
#include "foundation/config/records/ConfShopBox.h"
#include "foundation/config/records/ConfShopDaily.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfTeamCoach.h"
#include "foundation/config/records/ConfTeamTier.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/core/Singleton.h"
#include "foundation/util/OrderedMap.h"
#include "foundation/util/Utility.h"

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Pellagon {

// The one way into the configuration tables: ConfigManger::Instance().GetTable<ConfTeam>() gives
// the loaded ConfTeam table (nullptr before it is loaded). One table per record type, registered
// by LoadTable during the start-up load (AutoLoadConf) and never reloaded.
//
// The typed queries, grouped by area (defined in ConfigMangerClubs.cpp, ...Calendar, ...Abilities,
// ...Career, ...Economy and ...Messages), share these rules:
// - a query of a table that was never registered is a programming error: std::logic_error;
// - by id: the row of that id, or nullptr; a first-row query: the first row in the table's current
//   order, or nullptr; a query for several rows: a new list in table order, empty when none match;
// - a whole table: the table's own row list, which callers only read; a cached list is handed out
//   itself, the same object on every call, and only read;
// - a text cell compared with an enum value is compared with the member's exact name; a text cell
//   read as an enum value must be a member's exact name or a decimal number, or the read throws.
// Five tables have their row list shuffled in place by a query that picks at random (coaches,
// contracts, draft candidates, daily-shop offers, bats against pitches; the Hall of Fame shuffles
// its figures through ShuffleRows), so their order changes at run time. The main thread and the
// round's worker thread both query: the lazy caches and the shuffles are locked.
class ConfigManger : public Singleton<ConfigManger> {
public:
    using Registry = OrderedMap<std::type_index, std::unique_ptr<IConfigTable>>;
    template <class T>
    using Rows = std::vector<ConfRow<T>>;

    // Builds and loads T's table from ConfigTexts::TableFolder + tableName and registers it; when T
    // is registered already, the new table is dropped and the registered one stays.
    template <ConfRecord T>
    void LoadTable(std::string_view tableName) {
        auto table = std::make_unique<ConfigTable<T>>();
        table->LoadData(std::string(ConfigTexts::TableFolder) + std::string(tableName));
        if (!_tableTypeDic.contains(typeid(T)))
            _tableTypeDic[typeid(T)] = std::move(table);
    }

    // T's registered table, or nullptr.
    template <ConfRecord T>
    ConfigTable<T>* GetTable() const {
        const std::unique_ptr<IConfigTable>* table = _tableTypeDic.Find(typeid(T));
        return table ? static_cast<ConfigTable<T>*>(table->get()) : nullptr;
    }

    // Every registered table, in the order of registration.
    const Registry& Tables() const { return _tableTypeDic; }

    // Shuffles T's own row list in place (Utility::Shuffle; every later reader sees the new order)
    // and returns the new order, locked against the other thread's shuffles and scans.
    template <ConfRecord T>
    Rows<T> ShuffleRows() {
        std::lock_guard lock(_rowOrderLock);
        Rows<T>& rows = Table<T>().GetList();
        Utility::Shuffle(rows);
        return rows;
    }

    // Clubs, players, coaches, leagues and countries.
    const Rows<ConfTeam>& GetAllTeams() const;
    Rows<ConfTeam> GetCLBTeams() const;
    Rows<ConfTeam> GetMiPBTeams() const;
    Rows<ConfTeam> GetMPBTeams() const;
    Rows<ConfTeam> GetWbcTeams() const;
    Rows<ConfTeam> GetTeamsByDivision(int matchId, int division) const;
    Rows<ConfTeam> GetTeamsByDivision(ConfMatchEnum matchId, int division) const {
        return GetTeamsByDivision(EnumValue(matchId), division);
    }
    // Sorted by id, then the loaded role's club moved to the front; only sorted while no role is
    // loaded.
    Rows<ConfTeam> GetConfTeamsByDivSorted(int matchId, int division) const;
    // Cached by id; a miss is remembered too.
    ConfRow<ConfTeam> GetConfTeamByID(int teamID);
    ConfRow<ConfTeam> GetConfTeamByID(ConfTeamEnum teamID) { return GetConfTeamByID(EnumValue(teamID)); }
    ConfRow<ConfTeam> GetConfTeamByCode(ConfTeamEnum teamCode) { return GetConfTeamByID(teamCode); }
    ConfRow<ConfTeam> GetConfTeamByCode(int teamCode) { return GetConfTeamByID(teamCode); }
    ConfRow<ConfTeamTier> GetConfTeamTierByMatchId(int MatchId) const;
    // The parent top-league club of a second-league club, or NONE.
    ConfTeamEnum GetMPBTeamByMiPBTeam(ConfTeamEnum teamCode);
    // Cached per club: the same list object on every call.
    const Rows<ConfPlayer>& GetConfPlayerListByTeam(ConfTeamEnum teamCode);
    // Of several rows with one id the last wins.
    ConfRow<ConfPlayer> GetConfPlayerById(int id);
    ConfRow<ConfTeamCoach> GetConfTeamCoachByTeamCode(ConfTeamEnum teamCode) const;
    ConfRow<ConfTeamCoach> GetConfTeamCoachById(int id) const;
    // Shuffles the coach table, then its first coach whose id is not nowId; nullptr when none.
    ConfRow<ConfTeamCoach> ChangeClubCoach(int nowId);
    ConfRow<ConfMatch> GetConfMatchById(int id) const;
    ConfRow<ConfMatch> GetConfMatchById(ConfMatchEnum id) const { return GetConfMatchById(EnumValue(id)); }
    Rows<ConfDivision> GetConfMatchDivisions(int matchId) const;
    Rows<ConfDivision> GetConfMatchDivisions(ConfMatchEnum matchId) const {
        return GetConfMatchDivisions(EnumValue(matchId));
    }
    ConfRow<ConfDivision> GetConfMatchDivisionById(int id) const;
    ConfRow<ConfMPBGroup> GetConfMPBGroupById(ConfMPBGroupEnum group) const;
    // The league's row at position atYear; its last row when atYear is negative or past the end.
    ConfRow<ConfBattleWLFactor> GetConfBattleWLFactorById(int matchId, int atYear) const;
    Rows<ConfCountry> GetConfCountriesForCreateRole() const;
    ConfRow<ConfCountry> GetConfCountryById(ConfCountryEnum country) const;
    ConfRow<ConfCountry> GetConfCountryByCode(ConfCountryEnum countryCode) const;
    // 0 when the country has no row.
    int GetCountryRegion(ConfCountryEnum countryCode) const;
    ConfRow<ConfCountryTeam2Country> GetTeam2CountryByTeamCode(ConfTeamEnum teamCode) const;
    const Rows<ConfRoles>& GetAllConfRoles() const;
    ConfRow<ConfRoles> GetConfRolesById(int id) const;
    const Rows<ConfName>& GetAllConfName() const;

    // Calendar, events, schedules, ages and costs.
    const Rows<ConfTimeline>& GetAllTimeline() const;
    ConfRow<ConfTimeline> GetTimelineById(int id) const;
    ConfRow<ConfTimeline> GetTimelineByEventId(int eventId) const;
    // The valid rows whose month and day fall 1 to nextDays - 1 days after the date, in table
    // order, once per matching day; std::invalid_argument for a date that does not exist.
    Rows<ConfTimeline> GetTimelineIn7Days(int year, int month, int day, int nextDays) const;
    ConfRow<ConfEvent> GetEventById(int id) const;
    ConfRow<ConfEvent> GetEventByType(ConfEventTypeEnum eventType) const;
    ConfRow<ConfEvent> GetEventByMatchAndType(ConfEventTypeEnum eventType, int matchId, int stage) const;
    ConfRow<ConfEventType> GetConfEventTypeById(ConfEventTypeEnum EventType) const;
    // Cached by id; a miss is remembered too.
    ConfRow<ConfSchedule> GetConfScheduleById(int scheduleId);
    // Cached per competition and stage: the same list object on every call.
    const Rows<ConfSchedule>& GetConfSchedulesByMatchId(int matchId, int stage);
    // The energy one game costs; 0 with an error logged, every time, when the stage has no row.
    int GetHpCost(int matchId, int stage) const;
    // nullptr with a warning when the age has no row.
    ConfRow<ConfMatchCD> GetConfMatchCDByAge(int age) const;
    const Rows<ConfMatchCD>& GetAllConfMatchCD() const;
    ConfRow<ConfAge> GetConfAgeByAge(int age) const;
    // The largest Age; std::runtime_error on an empty table.
    int GetMaxAge() const;
    Rows<ConfClubTarget> GetAllConfClubTargetByMatch(int matchId, int stage) const;
    ConfRow<ConfClubTarget> GetConfClubTargetById(int id) const;
    // The first row whose StepType spells the key step's member name, letter case ignored.
    template <NamedEnum KeyStep>
    ConfRow<ConfPlayStep> GetConfPlayStepById(KeyStep id) const {
        return FindPlayStep(EnumToString(id));
    }

    // Abilities, training, equipment and pitch types.
    // std::logic_error for TWO_WAY, std::invalid_argument for any other duty that is not a role's.
    Rows<ConfAbility> GetAllConfAbility(PlayerDuty duty) const;
    ConfRow<ConfAbility> GetConfAbilityById(ConfAbilityEnum id) const { return GetConfAbilityById(EnumValue(id)); }
    ConfRow<ConfAbility> GetConfAbilityById(int id) const;
    ConfRow<ConfAbilityLevel> GetConfAbilityLevelByLevel(int lv) const;
    const Rows<ConfAbilityLevel>& GetAllConfAbilityLevel() const;
    // pos is a Sim::Position value; a pitcher (P) is looked up as a starting pitcher (SP).
    ConfRow<ConfMyAbility> GetConfMyAbility(int pos, int leagueLevel) const;
    ConfRow<ConfMyAbility> GetConfMyAbility(int pos, ConfMatchEnum leagueLevel) const {
        return GetConfMyAbility(pos, EnumValue(leagueLevel));
    }
    // The table's last row when no row has that rebirth count.
    ConfRow<ConfBaseProp> GetConfBasePropByReborn(int rebornCount) const;
    std::vector<ConfHexagonEnum> GetAllHexagonTypes(PlayerDuty duty) const;
    Rows<ConfHexagon> GetAllConfHexagon(PlayerDuty duty) const;
    ConfRow<ConfSkillTrain> GetConfSkillTrainById(int id) const;
    const Rows<ConfSkillTrain>& GetAllConfSkillTrain() const;
    ConfRow<ConfPersonalTrian> GetConfPersonalTrainById(int id) const;
    const Rows<ConfPersonalTrian>& GetAllConfPersonalTrain() const;
    Rows<ConfClubPlayerBonus> GetAllConfClubPlayerBonus(PlayerDuty duty) const;
    ConfRow<ConfClubPlayerBonus> GetConfClubPlayerBonusById(int id) const;
    ConfRow<ConfArmor> GetConfBatById(ConfArmorEnum id) const;
    Rows<ConfArmorEffect> GetConfArmorEffects(ConfArmorEnum armorId) const;
    Rows<ConfArmorEffect> GetUnlockConfArmorEffectsByLevel(ConfArmorEnum armorId, int level) const;
    ConfRow<ConfArmorLevel> GetConfArmorLevel(ConfArmorEnum armorId, int level) const;
    ConfRow<ConfArmorAbility> GetConfArmorAbilityByAbilityId(int abilityId) const;
    // The highest level of the kind (of the pitch types for BALL); std::runtime_error without one.
    int GetArmorMaxLevel(ConfArmorEnum armorId) const;
    ConfRow<ConfPitchBall> GetConfPitchBallById(ConfPitchBallEnum id) const;
    const Rows<ConfPitchBall>& GetAllConfPitchBalls() const;
    // std::runtime_error on an empty table.
    int GetPitchBallMaxLevel() const;
    ConfRow<ConfPitchBallLevel> GetConfPitchBallLevel(int level) const;
    // The highest and lowest level of a grade; 0 when no row has that grade.
    int GetConfPitchBallFinalLevel(std::string_view grade) const;
    int GetConfPitchBallFirstLevel(std::string_view grade) const;
    // 1 where the bat handles the pitch well, -1 where it is weak; 0 for any other kind or no row.
    int Bat2PitchType(ConfArmorEnum bat, ConfPitchBallEnum pitchType) const;
    // Both shuffle the bats-against-pitches table first.
    ConfArmorEnum SelectBadBat(ConfPitchBallEnum pitchType);
    ConfPitchBallEnum SelectBadPitchType(ConfArmorEnum bat);

    // Contracts, goals, draft, awards, honours, achievements and prestige.
    ConfRow<ConfContract> GetConfContractById(int id) const;
    // Shuffles the contract table, then a template of the league whose ranks hold clubRank, else
    // any template of the league; nullptr when the league has none.
    ConfRow<ConfContract> GetConfContractBy(int matchId, int clubRank);
    ConfRow<ConfContract> GetConfContractBy(ConfMatchEnum matchId, int clubRank) {
        return GetConfContractBy(EnumValue(matchId), clubRank);
    }
    Rows<ConfPersonalGoal> GetConfPersonalGoalsByMatchId(int matchId, PlayerDuty duty) const;
    ConfRow<ConfPersonalGoal> GetConfPersonalGoalById(int id) const;
    ConfRow<ConfPersonalGoal> GetKpiConfPersonalGoal() const;
    // Shuffles the draft table, then a new list of its first count rows.
    Rows<ConfDraftNpc> GetRandConfDraftNpcList(int count);
    Rows<ConfAwardNpc> GetAllConfMVPNpc(int matchId) const;
    Rows<ConfAwardNpc> GetAllConfMVPNpc(ConfMatchEnum matchId) const { return GetAllConfMVPNpc(EnumValue(matchId)); }
    Rows<ConfAwardNpc> GetAllConfAwardNpc(AwardTypeEnum awardType) const;
    // A copy of the row list in its current order: the Hall of Fame reorders it on the round's thread.
    Rows<ConfHofNpc> GetAllConfHofNpc() const;
    ConfRow<ConfHofNpc> GetConfHofNpcById(int id) const;
    ConfRow<ConfHonor> GetConfHonorById(ConfHonorEnum id) const;
    const Rows<ConfHonor>& GetAllConfHonor() const;
    ConfRow<ConfAchv> GetConfAchvById(int id) const;
    Rows<ConfAchv> GetAllConfAchv(int playerDuty) const;
    ConfRow<ConfAchvPointReward> GetConfAchvPointRewardById(int id) const;
    const Rows<ConfAchvPointReward>& GetAllConfAchvPointReward() const;
    ConfRow<ConfAchvGroup> GetConfAchvGroupById(int id) const;
    // The level of a fan total and the fans counted past the level before it; std::runtime_error on
    // an empty table.
    ConfRow<ConfPrestige> FindCurrentConfPrestige(int totalPrestige, int& leftPrestigeToUpgrade) const;

    // Resources, goods, shops and the daily shop.
    ConfRow<ConfResource> GetConfResourceById(ConfResourceEnum id) const;
    ConfRow<ConfGoods> GetConfGoodsById(ConfGoodsEnum id) const;
    const Rows<ConfGoods>& GetAllConfGoods() const;
    ConfRow<ConfShop> GetConfShopById(int id) const;
    const Rows<ConfShop>& GetAllConfShop() const;
    ConfRow<ConfShopDaily> GetConfShopDailyById(int id) const;
    // Shuffles the daily-shop table, then at most one offer per type by weight, filled up to three
    // from the largest type with offers not yet chosen; std::runtime_error on an empty table.
    Rows<ConfShopDaily> Get3ConfShopDaily();
    ConfRow<ConfShopBox> GetConfShopBoxById(int id) const;
    const Rows<ConfShopBox>& GetAllConfShopBox() const;
    Rows<ConfBoxReward> GetConfBoxRewardListByBoxId(int boxId) const;
    ConfRow<ConfExchange> GetConfExchangeById(int id) const;
    const Rows<ConfExchange>& GetAllConfExchange() const;
    ConfRow<ConfMiscReward> GetConfMiscRewardById(ConfMiscRewardEnum id) const;
    const Rows<Conf7Days>& GetAllConf7Days() const;

    // Main-screen messages and random events. The message queries read every row's MsgType, so one
    // cell that names no message type makes them throw.
    bool IsValidMainMsg(const ConfMainMsg& msg, int nowValue) const;
    Rows<ConfMainMsg> GetAllBattleMsg(ConfMainMsgTypeEnum type, int nowValue, bool win) const;
    // One valid row of the type, each with the same chance; nullptr when none.
    ConfRow<ConfMainMsg> GetConfMainMsg(ConfMainMsgTypeEnum type, int nowValue) const;
    ConfRow<ConfMainMsgType> GetConfMainMsgTypeById(ConfMainMsgTypeEnum type) const;
    ConfRow<ConfMainTextMsg> GetConfMainTextMsgById(ConfMainTextMsgEnum id) const;
    ConfRow<ConfRandomEvent> GetRandomEventById(int id) const;
    // One event whose age band holds the age, each with the same chance; nullptr when none.
    ConfRow<ConfRandomEvent> GetRandomEventByAge(int age) const;
    Rows<ConfRandomEventChoose> GetRandomEventChooseList(int eventId) const;

private:
    friend class Singleton<ConfigManger>;
    ConfigManger() = default;

    // T's table; a table that was never registered is a programming error.
    template <ConfRecord T>
    ConfigTable<T>& Table() const {
        if (ConfigTable<T>* table = GetTable<T>())
            return *table;
        throw std::logic_error(fmt::format(ConfigTexts::QueryTableNotLoaded, ConfTableName<T>()));
    }

    template <ConfRecord T>
    ConfRow<T> ById(int id) const {
        return Table<T>().GetByID(id);
    }

    template <ConfRecord T>
    const Rows<T>& WholeTable() const {
        return Table<T>().GetList();
    }

    template <ConfRecord T, class Filter>
    ConfRow<T> FirstWhere(Filter&& filter) const {
        for (const ConfRow<T>& row : Table<T>().GetList())
            if (filter(*row))
                return row;
        return nullptr;
    }

    template <ConfRecord T, class Filter>
    Rows<T> RowsWhere(Filter&& filter) const {
        Rows<T> rows;
        for (const ConfRow<T>& row : Table<T>().GetList())
            if (filter(*row))
                rows.push_back(row);
        return rows;
    }

    // A first-row query over a table that a query shuffles: locked against the shuffles.
    template <ConfRecord T, class Filter>
    ConfRow<T> FirstWhereLocked(Filter&& filter) const {
        std::lock_guard lock(_rowOrderLock);
        return FirstWhere<T>(std::forward<Filter>(filter));
    }

    ConfRow<ConfPlayStep> FindPlayStep(std::string_view stepName) const;

    Registry _tableTypeDic;

    // The lazy caches, filled by the first query that needs an entry and never emptied: the
    // configuration does not change after loading. Map nodes stay put, so the cached lists handed
    // out stay valid while others are added.
    std::unordered_map<std::string, Rows<ConfPlayer>> _confTeamPlayerMap;
    std::unordered_map<int, ConfRow<ConfPlayer>> _confPlayerMap;
    std::unordered_map<int, ConfRow<ConfTeam>> _confTeamCache;
    std::unordered_map<int, ConfRow<ConfSchedule>> _scheduleCacheDict;
    std::unordered_map<int, std::unordered_map<int, Rows<ConfSchedule>>> _confScheduleListCache;
    std::unordered_map<int, ConfTeamEnum> miPBTeamMPBTeamDic;
    mutable std::mutex _cacheLock;
    // Held by every shuffle and every scan of a shuffled table.
    mutable std::mutex _rowOrderLock;
};

}  // namespace Pellagon
