/*
 * Shows one bracket slot in one of two looks, chosen in RefreshData by whether the stored cell has
 * a club. SetTBD and SetNormal switch widgets on and off but leave the alpha of the two panels
 * alone, which PlayoffSpiderView sets and fades. Neither changes Data, so a slot can be shown as
 * undecided first and as its club later.
 */
#include "ui/screens/events/playoff/rows/MiPBPlayoffSpiderUIPlayerItem.h"

#include <string>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "ui/screens/events/playoff/PlayoffSpiderView.h"

namespace Pellagon {

void MiPBPlayoffSpiderUIPlayerItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("tBDBgImage", &MiPBPlayoffSpiderUIPlayerItem::tBDBgImage)
        .Add("selfBgImage", &MiPBPlayoffSpiderUIPlayerItem::selfBgImage)
        .Add("teamIconImage", &MiPBPlayoffSpiderUIPlayerItem::teamIconImage)
        .Add("teamNameText", &MiPBPlayoffSpiderUIPlayerItem::teamNameText)
        .Add("scoreText", &MiPBPlayoffSpiderUIPlayerItem::scoreText)
        .Add("darkImage", &MiPBPlayoffSpiderUIPlayerItem::darkImage)
        .Add("tBDText", &MiPBPlayoffSpiderUIPlayerItem::tBDText)
        .Add("noScoreImage", &MiPBPlayoffSpiderUIPlayerItem::noScoreImage)
        .Add("normalNameColor", &MiPBPlayoffSpiderUIPlayerItem::normalNameColor)
        .Add("mineNameColor", &MiPBPlayoffSpiderUIPlayerItem::mineNameColor)
        .Add("normalScoreColor", &MiPBPlayoffSpiderUIPlayerItem::normalScoreColor)
        .Add("winScoreColor", &MiPBPlayoffSpiderUIPlayerItem::winScoreColor)
        .Add("tBDPanel", &MiPBPlayoffSpiderUIPlayerItem::tBDPanel)
        .Add("normalPanel", &MiPBPlayoffSpiderUIPlayerItem::normalPanel)
        .Add("bgImageUIEffectTweener", &MiPBPlayoffSpiderUIPlayerItem::bgImageUIEffectTweener);
}

void MiPBPlayoffSpiderUIPlayerItem::SetData(const DTOs::PlayoffSpiderCell* cell) {
    if (cell == nullptr)
        return;
    // The slot keeps its own copy, so later animation steps can still read it without the caller's
    // cell.
    Data = *cell;
    RefreshData();
}

void MiPBPlayoffSpiderUIPlayerItem::RefreshData() {
    if (Data.HasTeamData())
        SetNormal();
    else
        SetTBD();
}

// Sets each widget that SetNormal may have switched, except that colours, texts and the sprite
// stay, since their widgets are hidden.
void MiPBPlayoffSpiderUIPlayerItem::SetTBD() {
    for (Platform::Component* shown : std::initializer_list<Platform::Component*>{tBDBgImage, tBDText, noScoreImage})
        shown->Object().SetActive(true);
    for (Platform::Component* hidden : std::initializer_list<Platform::Component*>{selfBgImage, teamIconImage,
                                                                                   teamNameText, scoreText, darkImage})
        hidden->Object().SetActive(false);
}

void MiPBPlayoffSpiderUIPlayerItem::SetNormal() {
    for (Platform::Component* hidden : std::initializer_list<Platform::Component*>{tBDBgImage, tBDText, noScoreImage})
        hidden->Object().SetActive(false);
    const ConfTeamEnum club = Data.TeamCode();
    selfBgImage->Object().SetActive(Data.IsMyTeam());
    teamIconImage->Object().SetActive(true);
    teamIconImage->SetSprite(ConfClubExtensions::Logo(club).name);
    teamNameText->Object().SetActive(true);
    PlayoffSpiderView::SetClubName(*teamNameText, club);
    teamNameText->SetColor(Data.IsMyTeam() ? mineNameColor : normalNameColor);
    // The winner's colour needs an ended round as well as a win.
    const bool won = Data.IsEnd() && Data.IsWin();
    // A negative score means there is none to show: 0 is displayed, -1 is hidden.
    scoreText->Object().SetActive(Data.TeamScore() >= 0);
    scoreText->SetText(std::to_string(Data.TeamScore()));
    scoreText->SetColor(won ? winScoreColor : normalScoreColor);
    // Only makes the cover active. When the darkening is animated, PlayoffSpiderView has its alpha
    // start at 0 and fades it to 1, which needs the cover active here.
    darkImage->Object().SetActive(Data.IsEnd() && !Data.IsWin());
}

}  // namespace Pellagon
