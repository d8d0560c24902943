/*
 * Shows one bracket slot from its own copy of the cell. SetData stores the copy and RefreshData
 * rebuilds the look: SetTDB lays down the open state and, for a slot with a club, SetNormal
 * changes it into the club's look. SetNormal depends on that order, since it leaves the name
 * backgrounds as SetTDB set them.
 */
#include "ui/screens/events/playoff/rows/MPBPlayoffSpiderUIPlayerItem.h"

#include <string>

#include "foundation/config/extensions/ConfClubExtensions.h"
#include "ui/screens/events/playoff/PlayoffSpiderView.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

void MPBPlayoffSpiderUIPlayerItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("isBig", &MPBPlayoffSpiderUIPlayerItem::isBig)
        .Add("isLeft", &MPBPlayoffSpiderUIPlayerItem::isLeft)
        .Add("bgImageLose", &MPBPlayoffSpiderUIPlayerItem::bgImageLose)
        .Add("nameBgImageEnd", &MPBPlayoffSpiderUIPlayerItem::nameBgImageEnd)
        .Add("nameBgImage", &MPBPlayoffSpiderUIPlayerItem::nameBgImage)
        .Add("tBDBgImageEnd", &MPBPlayoffSpiderUIPlayerItem::tBDBgImageEnd)
        .Add("tBDBgImage", &MPBPlayoffSpiderUIPlayerItem::tBDBgImage)
        .Add("selfBgImage", &MPBPlayoffSpiderUIPlayerItem::selfBgImage)
        .Add("teamIconImage", &MPBPlayoffSpiderUIPlayerItem::teamIconImage)
        .Add("teamIconUIEffect", &MPBPlayoffSpiderUIPlayerItem::teamIconUIEffect)
        .Add("teamNameText", &MPBPlayoffSpiderUIPlayerItem::teamNameText)
        .Add("tBDTextEnd", &MPBPlayoffSpiderUIPlayerItem::tBDTextEnd)
        .Add("tBDText", &MPBPlayoffSpiderUIPlayerItem::tBDText)
        .Add("seedPanelLeft", &MPBPlayoffSpiderUIPlayerItem::seedPanelLeft)
        .Add("seedTextLeft", &MPBPlayoffSpiderUIPlayerItem::seedTextLeft)
        .Add("seedPanelRight", &MPBPlayoffSpiderUIPlayerItem::seedPanelRight)
        .Add("seedTextRight", &MPBPlayoffSpiderUIPlayerItem::seedTextRight)
        .Add("normalNameColor", &MPBPlayoffSpiderUIPlayerItem::normalNameColor)
        .Add("mineNameColor", &MPBPlayoffSpiderUIPlayerItem::mineNameColor)
        .Add("bgImageUIEffectTweener", &MPBPlayoffSpiderUIPlayerItem::bgImageUIEffectTweener)
        .Add("tBDPanel", &MPBPlayoffSpiderUIPlayerItem::tBDPanel)
        .Add("normalPanel", &MPBPlayoffSpiderUIPlayerItem::normalPanel);
}

void MPBPlayoffSpiderUIPlayerItem::SetData(const DTOs::MPBPlayoffSpiderUIPlayerItemDto* cell) {
    if (cell == nullptr)
        return;
    data = *cell;
    RefreshData();
}

void MPBPlayoffSpiderUIPlayerItem::RefreshData() {
    // Whether this background is seen is decided by its active flag; the alpha is only brought
    // back to full.
    Extensions::SetAlpha(*bgImageLose, 1);
    // The two panels get opposite alphas, so a refresh shows one of them and hides the other.
    tBDPanel->SetAlpha(data.HasTeamData() ? 0 : 1);
    normalPanel->SetAlpha(data.HasTeamData() ? 1 : 0);
    SetTDB();
    if (data.HasTeamData())
        SetNormal();
}

void MPBPlayoffSpiderUIPlayerItem::SetTDB() {
    // Each pair holds the large and the normal version of one widget, and isBig switches on
    // exactly one of the two.
    for (auto [large, normal] : {std::pair<Platform::Component*, Platform::Component*>{nameBgImageEnd, nameBgImage},
                                 {tBDBgImageEnd, tBDBgImage}, {tBDTextEnd, tBDText}}) {
        large->Object().SetActive(isBig);
        normal->Object().SetActive(!isBig);
    }
    // Clears what an earlier club may have left, so a slot that becomes open again shows no old
    // logo, name or seed.
    for (Platform::Component* hidden :
         std::initializer_list<Platform::Component*>{bgImageLose, selfBgImage, teamIconImage, teamNameText})
        hidden->Object().SetActive(false);
    seedPanelLeft->SetActive(false);
    seedPanelRight->SetActive(false);
}

void MPBPlayoffSpiderUIPlayerItem::SetNormal() {
    // A slot counts as lost only once its round has ended; before that, a missing win changes
    // nothing here.
    bgImageLose->Object().SetActive(Loses());
    for (Platform::Component* hidden :
         std::initializer_list<Platform::Component*>{tBDBgImageEnd, tBDBgImage, tBDTextEnd, tBDText})
        hidden->Object().SetActive(false);
    const ConfTeamEnum club = data.TeamCode();
    selfBgImage->Object().SetActive(data.IsMyTeam());
    teamIconImage->Object().SetActive(true);
    teamIconImage->SetSprite(ConfClubExtensions::Logo(club).name);
    // The 0 matters as much as the 1: it gives the logo its colour back when the slot is refreshed
    // with a club that has not lost.
    teamIconUIEffect->SetToneIntensity(Loses() ? 1 : 0);
    teamNameText->Object().SetActive(true);
    PlayoffSpiderView::SetClubName(*teamNameText, club);
    teamNameText->SetColor(data.IsMyTeam() ? mineNameColor : normalNameColor);
    const std::string seed = std::to_string(data.Seed());
    // A small slot shows its seed on the side given by isLeft, a large one on neither. Both texts
    // are filled either way, so the flags alone decide what is seen.
    seedPanelLeft->SetActive(isLeft && !isBig);
    seedTextLeft->SetText(seed);
    seedPanelRight->SetActive(!isLeft && !isBig);
    seedTextRight->SetText(seed);
}

}  // namespace Pellagon
