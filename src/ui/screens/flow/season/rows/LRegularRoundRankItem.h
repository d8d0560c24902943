#pragma once

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/season/rows/LRegularRoundRankItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// One club of the round's standings: logo, name, wins, losses, rate and games behind; the role's
// club in its own colour with a mark when its place moved since the last showing.
class LRegularRoundRankItem : public MyListViewItemBase<LRegularRoundRankItemData> {
public:
    Platform::GameObject* dataPanel = nullptr;
    Platform::GameObject* titlePanel = nullptr;
    Platform::UI::Text* groupText = nullptr;
    Platform::GameObject* bgLightImageOthers = nullptr;
    Platform::GameObject* bgLightImageMine = nullptr;
    Platform::GameObject* bgDarkImageOthers = nullptr;
    Platform::GameObject* bgDarkImageMine = nullptr;
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* teamNameText = nullptr;
    Platform::GameObject* upImage = nullptr;
    Platform::GameObject* downImage = nullptr;
    Platform::UI::Text* winNumText = nullptr;
    Platform::UI::Text* loseNumText = nullptr;
    Platform::UI::Text* pCTNumText = nullptr;
    Platform::UI::Text* gBNumText = nullptr;
    Platform::Color normalColor = Platform::Color::White();
    Platform::Color mineColor = Platform::Color::White();
    std::optional<LRegularRoundRankItemData> data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const LRegularRoundRankItemData& row) override;
};

}  // namespace Pellagon
