/*
 * Fills one roster row from its DTO and animates it. SetData stores the DTO and redraws, InitAnim
 * folds the row flat, and PlayAnim unfolds it with a motion chosen by data.IsMe, so the data must
 * be set before PlayAnim. Both animation methods first kill the sequence they share, which stops a
 * running animation from working against the new state.
 */
#include "ui/screens/events/allstar/rows/AllStartPlayerUIItem.h"

#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/SpriteLibrary.h"
#include "sim/PositionExtensions.h"
#include "ui/screens/events/allstar/AllStarTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/layout/RectTransformExtensions.h"

#include <string>

namespace Pellagon {

using Platform::TweenShortcuts;

void AllStartPlayerUIItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("othersPanel", &AllStartPlayerUIItem::othersPanel)
        .Bind("othersPanel/othersBgImage", &AllStartPlayerUIItem::othersBgImage)
        .Bind("othersPanel/othersAgeText", &AllStartPlayerUIItem::othersAgeText)
        .Bind("othersPanel/othersPlayerNameText", &AllStartPlayerUIItem::othersPlayerNameText)
        .Bind("othersPanel/othersTeamNameText", &AllStartPlayerUIItem::othersTeamNameText)
        .Bind("selfPanel", &AllStartPlayerUIItem::selfPanel)
        .Bind("selfPanel/selfBgImage", &AllStartPlayerUIItem::selfBgImage)
        .Bind("selfPanel/selfAgeText", &AllStartPlayerUIItem::selfAgeText)
        .Bind("selfPanel/selfPlayerNameText", &AllStartPlayerUIItem::selfPlayerNameText)
        .Bind("selfPanel/selfTeamNameText", &AllStartPlayerUIItem::selfTeamNameText)
        .Bind("positionText", &AllStartPlayerUIItem::positionText)
        .Bind("teamIconImage", &AllStartPlayerUIItem::teamIconImage);
}

void AllStartPlayerUIItem::SetData(const DTOs::AllStartPlayerUIItemDto& dto) {
    data = dto;
    RefreshUI();
}

void AllStartPlayerUIItem::RefreshUI() {
    othersPanel->SetActive(!data.IsMe);
    selfPanel->SetActive(data.IsMe);
    // Only the texts of the panel being shown are written; the hidden panel keeps whatever it had.
    Platform::UI::Text& age = data.IsMe ? *selfAgeText : *othersAgeText;
    Platform::UI::Text& name = data.IsMe ? *selfPlayerNameText : *othersPlayerNameText;
    Platform::UI::Text& team = data.IsMe ? *selfTeamNameText : *othersTeamNameText;
    age.SetText(Utility::SafeFormat(UIUtil::Local(AllStarTexts::KeyAge), data.Age));
    name.SetText(data.PlayerName);
    team.SetText(data.TeamName);
    positionText->SetText(std::string(Sim::PositionExtensions::GetShortName(data.Position)));
    // A missing icon becomes an empty sprite name instead of a null dereference.
    teamIconImage->SetSprite(data.TeamIconSprite != nullptr ? data.TeamIconSprite->name : std::string());
}

void AllStartPlayerUIItem::InitAnim() {
    seq.Kill();
    auto& rect = Platform::UI::RectOf(Object());
    // The full scale comes first to undo an interrupted pulse; in the other order it would set X
    // back to 1 and the row would not be folded.
    RectTransformExtensions::SetLocalScale(rect, 1);
    RectTransformExtensions::SetLocalScaleX(rect, 0);
}

void AllStartPlayerUIItem::PlayAnim() {
    seq.Kill();
    auto& rect = Platform::UI::RectOf(Object());
    seq = Platform::TweenEngine::Current().NewSequence();
    seq.SetTarget(rect);
    // The role's row scales as a whole to 1.2 in 0.3 seconds and settles to 1 over another second;
    // the others only widen from 0 to 1 in 0.3 seconds.
    if (data.IsMe)
        seq.Append(TweenShortcuts::Scale(rect, SelfPulseScale, 0.3f)).Append(TweenShortcuts::Scale(rect, 1, 1));
    else
        seq.Append(TweenShortcuts::ScaleX(rect, 1, 0.3f));
}

}  // namespace Pellagon
