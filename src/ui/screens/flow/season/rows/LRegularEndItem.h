#pragma once

#include <optional>

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/season/rows/LRegularEndItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"

namespace Pellagon {

// The part the three end-of-season rows share: a title part, or a club's logo, name, wins,
// losses and rate, all in the role's colour on its own club's row.
template <class Data>
class LRegularEndItem : public MyListViewItemBase<Data> {
public:
    Platform::GameObject* dataPanel = nullptr;
    Platform::GameObject* titlePanel = nullptr;
    Platform::GameObject* bgLightImage = nullptr;
    Platform::GameObject* bgDarkImage = nullptr;
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* teamNameText = nullptr;
    Platform::UI::Text* winNumText = nullptr;
    Platform::UI::Text* loseNumText = nullptr;
    Platform::UI::Text* pCTNumText = nullptr;
    Platform::Color normalColor = Platform::Color::White();
    Platform::Color mineColor = Platform::Color::White();
    std::optional<Data> data;

    static void DeclareFields(Platform::FieldList& fields) {
        fields.Bind("Views/dataPanel", &LRegularEndItem::dataPanel)
            .Bind("Views/titlePanel", &LRegularEndItem::titlePanel)
            .Bind("Views/bgLightImage", &LRegularEndItem::bgLightImage)
            .Bind("Views/bgDarkImage", &LRegularEndItem::bgDarkImage)
            .Bind("Views/dataPanel/teamIconImage", &LRegularEndItem::teamIconImage)
            .Bind("Views/dataPanel/teamNameText", &LRegularEndItem::teamNameText)
            .Bind("Views/dataPanel/winNumText", &LRegularEndItem::winNumText)
            .Bind("Views/dataPanel/loseNumText", &LRegularEndItem::loseNumText)
            .Bind("Views/dataPanel/pCTNumText", &LRegularEndItem::pCTNumText)
            .Add("normalColor", &LRegularEndItem::normalColor)
            .Add("mineColor", &LRegularEndItem::mineColor);
    }

    void SetData(int index, const Data& row) override;

protected:
    virtual void ShowTitle(const Data& row) = 0;
    // The row's own column, in the row's colour.
    virtual void ShowOwn(const Data& row, const Platform::Color& color) = 0;
};

// Games behind and the division's title.
class LRegularEndCLBItem : public LRegularEndItem<LRegularEndCLBItemData> {
public:
    Platform::UI::Text* gBNumText = nullptr;
    Platform::UI::Text* divisionText = nullptr;
    static void DeclareFields(Platform::FieldList& fields);

protected:
    void ShowTitle(const LRegularEndCLBItemData& row) override;
    void ShowOwn(const LRegularEndCLBItemData& row, const Platform::Color& color) override;
};

// The club's group and seed, and the division's title.
class LRegularEndMPBItem : public LRegularEndItem<LRegularEndMPBItemData> {
public:
    Platform::UI::Text* groupNameText = nullptr;
    Platform::UI::Text* seedNumText = nullptr;
    Platform::UI::Text* divisionText = nullptr;
    static void DeclareFields(Platform::FieldList& fields);

protected:
    void ShowTitle(const LRegularEndMPBItemData& row) override;
    void ShowOwn(const LRegularEndMPBItemData& row, const Platform::Color& color) override;
};

// Games behind and the half-season qualifier's mark; its title part has no text.
class LRegularEndMiPBItem : public LRegularEndItem<LRegularEndMiPBItemData> {
public:
    Platform::UI::Text* gBNumText = nullptr;
    Platform::GameObject* pQImage = nullptr;
    static void DeclareFields(Platform::FieldList& fields);

protected:
    void ShowTitle(const LRegularEndMiPBItemData&) override {}
    void ShowOwn(const LRegularEndMiPBItemData& row, const Platform::Color& color) override;
};

}  // namespace Pellagon
