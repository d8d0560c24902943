#pragma once

#include "foundation/i18n/ISettingSubTitleItem.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// A section title of the settings with a line on each side; the lines fill what the title leaves.
class SettingSubTitleItem : public Platform::Component, public I18n::ISettingSubTitleItem {
public:
    Platform::UI::RectTransform* settingSubTitleItem = nullptr;
    Platform::UI::RectTransform* lineImageLeft = nullptr;
    Platform::UI::RectTransform* lineImageRight = nullptr;
    Platform::UI::Text* subTitleText = nullptr;
    float space = 60;

    static void DeclareFields(Platform::FieldList& fields);

    void Start() override { ChangeLineWidth(); }
    void ChangeLineWidth() override;
};

}  // namespace Pellagon
