/*
 * Paints one result row in a single pass and keeps no copy of the data. The batting club goes into
 * a localised sentence, the two names are coloured separately, and the score alone decides which
 * result image is on and whether the score box is shown. All three images are set on each call, so
 * a reused row does not keep an earlier result.
 */
#include "ui/shell/rows/ClutchBallUIResultPanelInfoItem.h"

#include <fmt/format.h>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/util/Utility.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

void ClutchBallUIResultPanelInfoItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("offenseText", &ClutchBallUIResultPanelInfoItem::offenseText)
        .Bind("pitcherName", &ClutchBallUIResultPanelInfoItem::pitcherName)
        .Bind("batterName", &ClutchBallUIResultPanelInfoItem::batterName)
        .Bind("resultImagePanel/homeRunImage", &ClutchBallUIResultPanelInfoItem::homeRunImage)
        .Bind("resultImagePanel/singleImage", &ClutchBallUIResultPanelInfoItem::singleImage)
        .Bind("resultImagePanel/strikeOutImage", &ClutchBallUIResultPanelInfoItem::strikeOutImage)
        .Bind("scoreLayout", &ClutchBallUIResultPanelInfoItem::scoreLayout)
        .Bind("scoreLayout/scoreText", &ClutchBallUIResultPanelInfoItem::scoreText)
        .Add("pitcherIcon", &ClutchBallUIResultPanelInfoItem::pitcherIcon)
        .Add("batterIcon", &ClutchBallUIResultPanelInfoItem::batterIcon)
        .Add("resultImagePanel", &ClutchBallUIResultPanelInfoItem::resultImagePanel)
        .Add("nameColorSelf", &ClutchBallUIResultPanelInfoItem::nameColorSelf)
        .Add("nameColorOther", &ClutchBallUIResultPanelInfoItem::nameColorOther);
}

void ClutchBallUIResultPanelInfoItem::SetData(ConfTeamEnum batterTeam, const std::string& pitcher,
                                              const std::string& batter, bool isPitcherMe, bool isBatterMe,
                                              int score) {
    // The sentence is looked up by key when the row is filled, and the batting club's full name is
    // put into it.
    offenseText->SetText(
        Utility::SafeFormat(UIUtil::Local(ShellTexts::KeyClutchOffense), ConfClubExtensions::FullName(batterTeam)));
    pitcherName->SetText(pitcher);
    pitcherName->SetColor(isPitcherMe ? nameColorSelf : nameColorOther);
    batterName->SetText(batter);
    batterName->SetColor(isBatterMe ? nameColorSelf : nameColorOther);
    // A score of 0 or less hides the box and leaves its old text in place, which does no harm
    // because the text is rewritten before the box is needed again.
    scoreLayout->SetActive(score > 0);
    if (score > 0)
        scoreText->SetText(fmt::format(ShellTexts::ClutchScoreFormat, score));
    // The last test is the negation of the first two, so exactly one image is active for every
    // score: 2 shows only the home run, and 0 falls through to the strike-out.
    singleImage->SetActive(score == 1);
    homeRunImage->SetActive(score == 2);
    strikeOutImage->SetActive(score != 1 && score != 2);
}

}  // namespace Pellagon
