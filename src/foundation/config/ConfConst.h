#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// The career's game-rule constants. Encoded amounts are in the encoded-number form (DecodeUtil) made
// with the key of resources/settings.json.
class ConfConst {
public:
    ConfConst() = delete;

    // Role start: a new role is 18 and born on 1 March.
    static constexpr int USER_BEGIN_AGE = 18;
    static constexpr int USER_BIRTH_MONTH = 3;
    static constexpr int USER_BIRTH_DAY = 1;
    static constexpr int FIRST_EVT_AFTER_BORN_DAYS = 13;  // days of a new role's first round
    static constexpr int INIT_MAX_HP = 200;                // energy
    static constexpr int STATUS_MAX = 100;
    static constexpr int STATUS_MIN = 30;
    static constexpr int STATUS_INIT = 80;
    static constexpr int STATUS_BATTLE_COST = 2;
    static constexpr int SP_FATIGUE_THRESHOLD = 30;

    // Contracts and money.
    static constexpr int CONTRACT_TERM_YEARS = 3;
    static constexpr int FIRST_CONTRACT_ID = 1;
    static constexpr int FIRST_CONTRACT_GOAL_ID_PITCHER = 7;
    static constexpr int FIRST_CONTRACT_GOAL_ID_BATTER = 1;
    static constexpr int INIT_DIAMOND = 200;
    static constexpr int INIT_MONEY = 8000;
    static constexpr int CLUB_INVITE_COUNT = 5;
    static constexpr int BEST_PLAY_SCORE = 850;
    static constexpr int BETTER_CONTRACT_CHANCE = 60;
    static constexpr int RENEW_CONTRACT_NOTICE_DAYS = 14;
    static constexpr int LEAVE_CONTRACT_CHANCE = 100;
    static constexpr int CLOSE_LEAVE_CONTRACT_CHANCE = 60;
    static constexpr int ADD_SALARY_CONTRACT_CHANCE = 50;
    static constexpr int JUMP_CONTRACT_CD = 180;

    // Games, experience and fans.
    static constexpr int OPENING_DAY_CHANCE = 60;
    static constexpr int MVP_EXP_RATE = 50;
    static constexpr int BENCH_EXP_RATE_MIN = 20;
    static constexpr int BENCH_EXP_RATE_MAX = 50;
    static constexpr int FANS_TO_VIEWER_PERCENT = 5;
    static constexpr int FANS_ADD_PERCENT_WHEN_WIN = 10;

    // Season awards.
    static constexpr int AWARD_YearlyMvp = 10;
    static constexpr int AWARD_YearlyVardel_Era = 40;
    static constexpr int AWARD_YearlyVardel_Pc = 1500;
    static constexpr int AWARD_YearlyQuarrin_AVG = 85;
    static constexpr int AWARD_YearlyQuarrin_Ab = 60;

    // Draft and Hall of Fame.
    static constexpr int DRAFT_AGE = 20;
    static constexpr int HOF_MIN_AGE = 30;

    // Injuries and fatigue.
    static constexpr int NEWBIE_INJURED_CD = 200;
    static constexpr int INJURED_BASERATE = 10;
    static constexpr int INJURED_CD_AFTER_INJURED = 80;
    static constexpr int INJURED_DAYS = 14;
    static constexpr int FATIGUE_RECOVER_PER_DAY = 120;
    static constexpr int FATIGUE_BATTLE_FACTOR = 6;

    // Leagues.
    static constexpr int MiPB2MPB_YEARS = 2;

    // Random events.
    static constexpr int RANDOM_EVT_RATE1 = 80;
    static constexpr int RANDOM_EVT_RATE2 = 50;
    static constexpr int RANDOM_EVT_CD1 = 7;
    static constexpr int RANDOM_EVT_CD2 = 30;
    static constexpr int NEWBIE_RANDOM_EVT_CD = 45;

    // Training and abilities.
    static constexpr int CLUB_BONUS_FIXED_POINT = 8;
    static constexpr int CLUB_BONUS_FREE_POINT = 8;
    static constexpr int MAX_ABILITY_LEVEL = 300;

    // Matchups.
    static constexpr int BATTLE_MATCHUP_STRONGER_FACTOR = 5;
    static constexpr int BATTLE_MATCHUP_EQUAL_FACTOR = 3;
    static constexpr int BATTLE_MATCHUP_WEAKER_FACTOR = -5;

    // National team, radar, recovery and status.
    static constexpr int NATIONAL_INVITE_PROP = 80;
    static constexpr int MIN_HEXAGON_RATIO = 30;
    static constexpr int DIAMOND_BUY_HP = 1;
    static constexpr int STATUS_TO_GOOD = 20;
    static constexpr int STATUS_TO_NORMAL = 30;
    static constexpr int COMMON_CLUB_TRAIN_CD_DAYS = 20;
    static constexpr int MAX_FATIGUE = 10;
    static constexpr int BAD_STATUS_NOT_SP = 50;
    static constexpr int FATIGUE_UNLOCK_LEVEL = 40;
    static constexpr int DIAMOND_RECOVER_FATIGUE = 30;
    static constexpr int CONTRACT_AGREE_EXPIRE_DAYS = 90;

    // Clutch duel.
    static constexpr int COACH_DO_CLUTCH_WIN_PERCENT = 30;
    static constexpr int I_DO_CLUTCH_WIN_PERCENT = 50;

    // Encoded 50 diamonds: the cost of halving a special training's time.
    static constexpr std::string_view SKILL_HALF_TIME_DIAMOND = "NzgxMDM1Mjc=";

    // ConfTeamEnum names: the first-league clubs a new role may choose, in the order offered.
    static inline const std::vector<std::string> CREATE_TEAMS_ROSTER{"N_ALA", "N_LSU", "N_TEX", "N_USC", "N_MIA"};
    // ConfTeamEnum names of second-league clubs.
    static inline const std::vector<std::string> DRAFT_MiPB_TEAMS_ROSTER{"A_BUF", "A_DUR", "A_IND", "A_NAS", "A_SAC"};

    static inline const std::vector<int> SPONSOR_IDS{1001, 1002, 1003};
    static inline const std::vector<int> CHEER_IDS{2001, 2002, 2003};
};

}  // namespace Pellagon
