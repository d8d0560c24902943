#pragma once

#include <optional>

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/season/rows/LPlayoffRoundResultItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// One look of a playoff pair: both clubs' logos, names and scores, the role's side in its colour.
class LPlayoffRoundResultItemDataPanel : public Platform::Component {
public:
    Platform::GameObject* bgLightImage = nullptr;
    Platform::GameObject* bgDarkImage = nullptr;
    Platform::UI::Image* awayIconImage = nullptr;
    Platform::UI::Text* awayNameText = nullptr;
    Platform::UI::Image* homeIconImage = nullptr;
    Platform::UI::Text* homeNameText = nullptr;
    Platform::UI::Text* awayScoreText = nullptr;
    Platform::UI::Text* homeScoreText = nullptr;
    Platform::Color normalColor = Platform::Color::White();
    Platform::Color mineColor = Platform::Color::White();
    std::optional<LPlayoffRoundResultItemData> data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const LPlayoffRoundResultItemData& row);
};

// A pair of the playoff round in the compact look for eight pairs or more, the tall one for
// fewer; or the title row.
class LPlayoffRoundResultItem : public MyListViewItemBase<LPlayoffRoundResultItemData> {
public:
    LPlayoffRoundResultItemDataPanel* DataPanel8 = nullptr;
    LPlayoffRoundResultItemDataPanel* DataPanel4 = nullptr;
    Platform::GameObject* titlePanel = nullptr;
    std::optional<LPlayoffRoundResultItemData> data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const LPlayoffRoundResultItemData& row) override;
};

}  // namespace Pellagon
