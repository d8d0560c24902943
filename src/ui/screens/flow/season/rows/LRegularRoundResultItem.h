/*
 * Declares the row widget for one game of a round, with a matching set of away and home widgets.
 * SetData takes a row and uses ShowSide for each half, so both sides follow the same rules.
 */
#pragma once

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/season/rows/LRegularRoundResultItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// One game of the round's results: both clubs' logos, names and scores, the role's club's name
// coloured, and a mark on a club from another division than the tab's.
class LRegularRoundResultItem : public MyListViewItemBase<LRegularRoundResultItemData> {
public:
    Platform::GameObject* dataPanel = nullptr;
    Platform::GameObject* titlePanel = nullptr;
    Platform::GameObject* bgLightImageOthers = nullptr;
    Platform::GameObject* bgLightImageMine = nullptr;
    Platform::GameObject* bgDarkImageOthers = nullptr;
    Platform::GameObject* bgDarkImageMine = nullptr;
    Platform::UI::Image* awayIconImage = nullptr;
    Platform::UI::Text* awayNameText = nullptr;
    Platform::UI::Text* awayScoreText = nullptr;
    // Shown when the away club's division differs from the row's; hidden on title rows.
    Platform::GameObject* awayOdivImage = nullptr;
    Platform::UI::Image* homeIconImage = nullptr;
    Platform::UI::Text* homeNameText = nullptr;
    Platform::UI::Text* homeScoreText = nullptr;
    Platform::GameObject* homeOdivImage = nullptr;
    Platform::Color normalColor = Platform::Color::White();
    Platform::Color mineColor = Platform::Color::White();
    // Copy of the row last given to SetData; before that it equals a title row, with no game and
    // division 0.
    LRegularRoundResultItemData data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const LRegularRoundResultItemData& row) override;

private:
    // Fills one side of the game. It may leave odiv as it was, so the caller hides that mark
    // beforehand.
    void ShowSide(ConfTeamEnum club, int score, Platform::UI::Image& icon, Platform::UI::Text& name,
                  Platform::UI::Text& scoreText, Platform::GameObject& odiv, int matchDiv);
};

}  // namespace Pellagon
