/*
 * Fills one match-day row of the season checker and opens its game on a click. SetData writes the
 * plain fields and clears the marks, then ShowTeams names the clubs and sets the win or lose mark
 * for the role's own club. OnClick later reads the state of noMatchThisRound back as a guard, so
 * that object is part of the logic as well as the display.
 */
#include "devtools/rows/DevScheduleItem.h"

#include <fmt/format.h>

#include "devtools/DevMatchCommentaryUI.h"
#include "devtools/DevToolsTexts.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

constexpr Platform::Color Black{0, 0, 0, 1};
constexpr Platform::Color Red{0.8f, 0, 0, 1};

// A score of -1 means there is none, so 0 is still printed as a real score.
std::string ScoreOf(int score) {
    return score == -1 ? std::string(DevToolsTexts::ScorePlaceholder) : std::to_string(score);
}

}  // namespace

std::string VSScore::ToString() const { return fmt::format(DevToolsTexts::VSScoreFormat, awayScore, homeScore); }

void DevScheduleItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("dateText", &DevScheduleItem::dateText)
        .Add("matchDayText", &DevScheduleItem::matchDayText)
        .Add("stageText", &DevScheduleItem::stageText)
        .Add("awayTeamText", &DevScheduleItem::awayTeamText)
        .Add("homeTeamText", &DevScheduleItem::homeTeamText)
        .Add("scoreText", &DevScheduleItem::scoreText)
        .Add("awayTeamOvr", &DevScheduleItem::awayTeamOvr)
        .Add("homeTeamOvr", &DevScheduleItem::homeTeamOvr)
        .Add("winImage", &DevScheduleItem::winImage)
        .Add("loseImage", &DevScheduleItem::loseImage)
        .Add("noMatchThisRound", &DevScheduleItem::noMatchThisRound)
        .Add("hasMyTeamInBattleTag", &DevScheduleItem::hasMyTeamInBattleTag)
        .Add("clickButton", &DevScheduleItem::clickButton);
}

void DevScheduleItem::SetData(int /*index*/, const DevScheduleItemData& row) {
    // Only the address is kept, so data is valid just as long as the list keeps that row in place.
    data = &row;
    dateText->SetText(row.date.ToShortString());
    matchDayText->SetText(Utility::SafeFormat(UIUtil::Local(DevToolsTexts::KeyMatchDay), row.matchDays));
    scoreText->SetText(ScoreOf(row.awayScore) + std::string(DevToolsTexts::ScoreSeparator) + ScoreOf(row.homeScore));
    const bool regular = row.stage == 1;
    stageText->SetText(UIUtil::Local(regular ? DevToolsTexts::KeyStageRegular : DevToolsTexts::KeyStagePlayoff));
    stageText->SetColor(regular ? Black : Red);
    awayTeamOvr->SetText(fmt::format(DevToolsTexts::OvrFormat, row.awayTeamOvr));
    homeTeamOvr->SetText(fmt::format(DevToolsTexts::OvrFormat, row.homeTeamOvr));
    // A finished day without a score is one on which no game took place; an unfinished day without
    // a score is merely still to come.
    noMatchThisRound->SetActive(row.IsFinish && row.awayScore == -1);
    winImage->SetActive(false);
    loseImage->SetActive(false);
    hasMyTeamInBattleTag->SetActive(false);
    ShowTeams(row);
    // Rows are filled again with other data, so the former listener must go first or one click
    // would open several games.
    clickButton->onClick.Clear();
    // The capture copies the row, so the click does not depend on the list's storage, and the copy
    // shares ownership of the battle data until the listener is cleared.
    clickButton->onClick.Add([this, row] { OnClick(row); });
}

// Relies on SetData having switched both marks off, because only the role's own club turns one on.
// With away 3, home 5 and the role's club at home, the second call gets score 5 against 3, paints
// the home name red and shows winImage.
void DevScheduleItem::ShowTeams(const DevScheduleItemData& row) {
    const int myClub = FastLink::RoleMiniData() ? FastLink::RoleMiniData()->clubId : 0;
    const auto show = [&](Platform::UI::Text& label, int code, int score, int opponentScore) {
        label.SetColor(Black);
        // Cleared before the early return, so a slot with code -1 does not keep the name of the
        // club shown before.
        label.SetText({});
        if (code == -1)
            return;
        label.SetText(std::string(EnumToString(static_cast<ConfTeamEnum>(code))));
        // The away score alone tells whether the game has a result, for the home club too.
        if (code != myClub || row.awayScore == -1)
            return;
        label.SetColor(Red);
        winImage->SetActive(score >= opponentScore);
        loseImage->SetActive(score < opponentScore);
    };
    show(*awayTeamText, row.awayTeamCode, row.awayScore, row.homeScore);
    show(*homeTeamText, row.homeTeamCode, row.homeScore, row.awayScore);
}

void DevScheduleItem::OnClick(const DevScheduleItemData& row) const {
    // The null test also protects the read of battleData->logger below.
    if (!row.battleData || noMatchThisRound->ActiveSelf()) {
        BaseDebug::LogWarning(fmt::format(DevToolsTexts::RowWithoutGame, row.scheduleId));
        return;
    }
    UIController::Instance().ShowPanel<DevMatchCommentaryUI>(std::make_shared<DevMatchCommentaryUIProperties>(
        row.battleData, static_cast<ConfTeamEnum>(row.awayTeamCode), static_cast<ConfTeamEnum>(row.homeTeamCode),
        row.battleData->logger));
}

}  // namespace Pellagon
