/*
 * Fills three lines of text from the record and the coach configuration, then waits for one tap on
 * the next button. Both names go through CoachName, so a missing row costs a warning and a blank
 * name but never stops the chain. The listener added in AddListeners is taken off again through
 * the handle it returned.
 */
#include "ui/screens/events/season/CoachEvalUI.h"

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfTeamCoach.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/screens/events/season/SeasonEventTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

// The coach's name; empty, warned, without the row.
std::string CoachName(const ConfRow<ConfTeamCoach>& coach, const std::string& asked) {
    if (coach)
        return coach->Name;
    // The asked text says which key failed, an id or a team code, since the old coach can be
    // looked up by either.
    BaseDebug::LogWarning(fmt::format(SeasonEventTexts::LogCoachMissing, asked));
    return {};
}

}  // namespace

void CoachEvalUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/nextBtn", &CoachEvalUI::nextBtn)
        .Bind("panel/contentText1", &CoachEvalUI::contentText1)
        .Bind("panel/contentText2", &CoachEvalUI::contentText2)
        .Bind("panel/contentText3", &CoachEvalUI::contentText3);
}

void CoachEvalUI::OnRecord(const CoachEvalUIProperties& shown) {
    auto& config = ConfigManger::Instance();
    std::string oldName;
    // An id of 0 means that the record names no old coach, so the configured coach of the role's
    // own club stands in.
    if (shown.OldCoachId != 0) {
        oldName = CoachName(config.GetConfTeamCoachById(shown.OldCoachId), std::to_string(shown.OldCoachId));
    } else {
        // Without role data the club falls to 0, and the lookup below then decides whether a name
        // is found.
        const auto club = static_cast<ConfTeamEnum>(FastLink::RoleMiniData() ? FastLink::RoleMiniData()->clubId : 0);
        oldName = CoachName(config.GetConfTeamCoachByTeamCode(club), "TeamCode " + EnumToString(club));
    }
    // The new coach has no such fallback: an id without a row leaves the name empty in the second
    // text.
    const std::string newName = CoachName(config.GetConfTeamCoachById(shown.NewCoachId), std::to_string(shown.NewCoachId));
    contentText1->SetText(Utility::SafeFormat(UIUtil::Local(SeasonEventTexts::KeyCoachOld), oldName));
    contentText2->SetText(Utility::SafeFormat(UIUtil::Local(SeasonEventTexts::KeyCoachNew), newName));
    contentText3->SetText(UIUtil::Local(SeasonEventTexts::KeyCoachEnd));
}

void CoachEvalUI::AddListeners() { nextClick_ = nextBtn->onClick.Add([this] { OnClickNextBtn(); }); }

void CoachEvalUI::RemoveListeners() { nextBtn->onClick.Remove(nextClick_); }

void CoachEvalUI::OnClickNextBtn() {
    // A refused tap returns before the log, the sound and Leave, so a quick second tap repeats
    // none of them.
    if (!TakeTap())
        return;
    CrashLogManager::Instance().LogButtonTrig(ScreenId(), SeasonEventTexts::NextBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    Leave();
}

}  // namespace Pellagon
