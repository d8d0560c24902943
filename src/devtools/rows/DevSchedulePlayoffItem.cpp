/*
 * Fills a playoff schedule row from the schedule's configuration record and its own start date.
 * The row must carry a non-null schedule, which is dereferenced unchecked.
 */
#include "devtools/rows/DevSchedulePlayoffItem.h"

#include "devtools/DevToolsTexts.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/util/Utility.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

void DevSchedulePlayoffItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("finishImage", &DevSchedulePlayoffItem::finishImage)
        .Add("roundText", &DevSchedulePlayoffItem::roundText)
        .Add("roundBattleText", &DevSchedulePlayoffItem::roundBattleText)
        .Add("dateText", &DevSchedulePlayoffItem::dateText)
        .Add("darkBackground", &DevSchedulePlayoffItem::darkBackground)
        .Add("lightBackground", &DevSchedulePlayoffItem::lightBackground);
}

void DevSchedulePlayoffItem::SetData(int index, const DevSchedulePlayoffItemData& row) {
    // A schedule without a record still gets a row, with round, games and wins all shown as 0.
    const auto conf = row.schedule->CfgSchedule();
    const int round = conf ? conf->Round : 0;
    const int games = conf ? conf->BattleCount : 0;
    roundText->SetText(Utility::SafeFormat(UIUtil::Local(DevToolsTexts::KeyRound), round));
    // The second number is the wins that decide the series: 7 games give (7 + 1) / 2 = 4, and 5
    // give 3.
    roundBattleText->SetText(Utility::SafeFormat(UIUtil::Local(DevToolsTexts::KeyRoundBattle), games, (games + 1) / 2));
    dateText->SetText(row.schedule->startDate.ToShortString());
    finishImage->SetActive(row.isFinish);
    // Even positions get the dark background and odd ones the light, so neighbouring rows differ.
    darkBackground->SetActive(index % 2 == 0);
    lightBackground->SetActive(index % 2 != 0);
}

}  // namespace Pellagon
