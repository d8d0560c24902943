/*
 * Turns a skill id into its course and ability and formats the experience and level texts for the
 * result screens. A Course returned by Find has both its row and its ability, which is why callers
 * use them unchecked.
 */
#include "ui/screens/career/train/TrainCourseResult.h"

#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/util/Utility.h"
#include "career/IAbilityManager.h"
#include "ui/screens/career/train/TrainScreenTexts.h"

namespace Pellagon::TrainCourseResult {

namespace T = TrainScreenTexts;

std::string Course::AbilityName() const {
    ConfRow<ConfAbility> row = ability->Cfg();
    // An ability without a config row gives an empty name.
    return row ? row->Name() : std::string();
}

std::optional<Course> Find(int skillId) {
    ConfRow<ConfSkillTrain> conf = ConfigManger::Instance().GetConfSkillTrainById(skillId);
    if (!conf)
        return std::nullopt;
    std::shared_ptr<UserAbility> ability = GameLogic::AbilityMgr().GetAbility(conf->Ability);
    if (!ability)
        return std::nullopt;
    return Course{conf, ability};
}

std::string ExpText(int totalExp) { return std::string(T::ExpPrefix) + Utility::ChangeThousandsSeparator(totalExp); }

void ShowLevels(const LevelWidgets& widgets, int lastLevel, int nowLevel) {
    if (lastLevel == nowLevel) {
        widgets.arrow.SetActive(false);
        widgets.nowLevel.Object().SetActive(false);
        return;
    }
    // Undoes the hiding done by an earlier call with equal levels. Levels 3 and 4 then read "Lv.3"
    // and "Lv.4".
    widgets.addLevel.SetActive(true);
    widgets.arrow.SetActive(true);
    widgets.nowLevel.Object().SetActive(true);
    widgets.lastLevel.SetText(std::string(T::LevelPrefix) + std::to_string(lastLevel));
    widgets.nowLevel.SetText(std::string(T::LevelPrefix) + std::to_string(nowLevel));
}

}  // namespace Pellagon::TrainCourseResult
