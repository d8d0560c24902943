#pragma once

namespace I18n {

// A settings sub-title row: a text between two side lines whose widths follow the text. The row
// of the settings screen implements it; a localised label inside such a row asks it to lay out
// again after the label's text changes.
class ISettingSubTitleItem {
public:
    virtual ~ISettingSubTitleItem() = default;
    virtual void ChangeLineWidth() = 0;
};

}  // namespace I18n
