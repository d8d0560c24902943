/*
 * Works out quality bands from equipment levels and ranks pitch grades by their place in
 * RulesTexts::PitchGrades. The grade methods rest on that array's order, so reordering it changes
 * the next grade, the final grade and the quality together.
 */
#include "foundation/rules/EquipUtil.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/records/ConfPitchBallLevel.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/rules/RulesTexts.h"

namespace Pellagon {
namespace {

constexpr int LevelsPerQuality = 10;

}  // namespace

int EquipUtil::EquipLevel2Quality(int level) {
    if (level <= 0)
        return 0;
    // Subtracting one first keeps the multiples of ten in the lower band: level 10 gives 9 / 10 +
    // 1 = 1 and level 11 gives 10 / 10 + 1 = 2.
    return (level - 1) / LevelsPerQuality + 1;
}

// True at 9, 19, 29 and so on. A negative level has no positive remainder and gives false.
bool EquipUtil::IsEquipNeedBreak(int level) { return level % LevelsPerQuality == LevelsPerQuality - 1; }

bool EquipUtil::IsBatEquipMaxLevel(int level) { return level >= GameConst::BAT_MAX_LEVEL; }

bool EquipUtil::IsNormalMaxLevel(int level) { return level >= GameConst::EQUIP_MAX_LEVEL; }

int EquipUtil::GradeIndex(std::string_view grade) {
    const auto& grades = RulesTexts::PitchGrades;
    for (std::size_t i = 0; i < grades.size(); ++i)
        if (grades[i] == grade)
            return static_cast<int>(i);
    return -1;
}

std::string EquipUtil::GetPitchBallNextGrade(std::string_view currentGrade) {
    int index = GradeIndex(currentGrade);
    // Must come before the lookup below, where -1 + 1 would pick the first grade for an unknown
    // text. The final grade is also handled first, as its index plus one lies past the array.
    if (index < 0)
        throw std::invalid_argument(std::string(RulesTexts::UnknownPitchGrade) + std::string(currentGrade));
    if (IsFianlGrade(currentGrade))
        return std::string(RulesTexts::PitchGradeAfterFinal);
    return std::string(RulesTexts::PitchGrades[static_cast<std::size_t>(index) + 1]);
}

bool EquipUtil::IsNextGrade(std::string_view grade1, std::string_view grade2) {
    int first = GradeIndex(grade1);
    // An unknown first grade has to be ruled out, or -1 + 1 = 0 would make "C" its successor.
    return first >= 0 && !IsFianlGrade(grade1) && GradeIndex(grade2) == first + 1;
}

bool EquipUtil::IsFianlGrade(std::string_view grade) { return grade == RulesTexts::PitchGrades.back(); }

int EquipUtil::PitchBallQuality(int level) {
    ConfRow<ConfPitchBallLevel> row = ConfigManger::Instance().GetConfPitchBallLevel(level);
    if (!row) {
        BaseDebug::LogError(fmt::format(RulesTexts::LogPitchLevelWithoutRow, level));
        return 0;
    }
    int index = GradeIndex(row->Grade);
    if (index < 0) {
        BaseDebug::LogError(std::string(RulesTexts::PitchGradeWithoutQuality) + row->Grade);
        return 0;
    }
    // Shifted by one so that 0 stays free for the two error cases: "C" gives 1 and "S" gives 4.
    return index + 1;
}

}  // namespace Pellagon
