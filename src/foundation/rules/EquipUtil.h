#pragma once

#include <string>
#include <string_view>

namespace Pellagon {

// The level rules of the role's equipment and the grade rules of its pitch types. Every ten levels
// form a quality band whose last level needs a break-through; grades compare as exact texts.
class EquipUtil {
public:
    // 0 for level 0 or less, else 1 for 1..10, 2 for 11..20, ...
    static int EquipLevel2Quality(int level);
    static bool IsEquipNeedBreak(int level);
    static bool IsBatEquipMaxLevel(int level);
    static bool IsNormalMaxLevel(int level);

    // The grade after this one (the after-final text after the final grade); std::invalid_argument
    // naming the grade for any other text.
    static std::string GetPitchBallNextGrade(std::string_view currentGrade);
    static bool IsNextGrade(std::string_view grade1, std::string_view grade2);
    static bool IsFianlGrade(std::string_view grade);
    // 1..4 from the grade of the level's ConfPitchBallLevel row; 0 with an error logged for a
    // grade outside the four or a level without a row.
    static int PitchBallQuality(int level);

private:
    // 0-based place of the grade among the four; -1 when it is none of them.
    static int GradeIndex(std::string_view grade);
};

}  // namespace Pellagon
