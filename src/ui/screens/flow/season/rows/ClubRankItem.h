#pragma once

#include <optional>

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/season/rows/ClubRankItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// One club of a club standings list: logo, name, wins, losses, rate and games behind, with only
// the name coloured for the role's club; or a title row with its label.
class ClubRankItem : public MyListViewItemBase<ClubRankItemData> {
public:
    Platform::GameObject* dataPanel = nullptr;
    Platform::GameObject* titlePanel = nullptr;
    Platform::UI::Text* groupText = nullptr;
    Platform::GameObject* bgLightImage = nullptr;
    Platform::GameObject* bgDarkImage = nullptr;
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* teamNameText = nullptr;
    Platform::UI::Text* winNumText = nullptr;
    Platform::UI::Text* loseNumText = nullptr;
    Platform::UI::Text* pCTNumText = nullptr;
    Platform::UI::Text* gBNumText = nullptr;
    Platform::Color normalColor = Platform::Color::White();
    Platform::Color mineColor = Platform::Color::White();
    std::optional<ClubRankItemData> data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const ClubRankItemData& row) override;
};

}  // namespace Pellagon
