/*
 * Labels a pitch-type tab whenever it is enabled and reports taps as the tab's enum value. The
 * screen supplies the tap handler and switches the selection mark; a tap alone changes nothing on
 * the tab.
 */
#include "ui/screens/career/equip/PitchBallBigTypeItem.h"

#include <utility>

#include "foundation/config/extensions/ConfPitchBallEnumExtensions.h"
#include "state/FastLink.h"

namespace Pellagon {

void PitchBallBigTypeItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("selectedImage", &PitchBallBigTypeItem::selectedImage)
        .Add("nameText", &PitchBallBigTypeItem::nameText)
        .Add("nameText2", &PitchBallBigTypeItem::nameText2)
        .Add("skillType", &PitchBallBigTypeItem::skillType)
        .Add("clickBtn", &PitchBallBigTypeItem::clickBtn);
}

void PitchBallBigTypeItem::SetSelected(bool selected) { selectedImage->SetActive(selected); }

void PitchBallBigTypeItem::SetClickHandler(ClickHandler handler) {
    clickBtn->onClick.Clear();
    // The handler is tested at tap time, so an empty one is allowed and leaves a tab that ignores
    // taps.
    clickBtn->onClick.Add([this, handler = std::move(handler)] {
        if (handler)
            handler(SkillType());
    });
}

// Without a loaded role no screen that holds the tab is up: it waits for its next enabling.
void PitchBallBigTypeItem::OnEnable() {
    if (!FastLink::RoleMiniData())
        return;
    ConfRow<ConfPitchBall> row = ConfPitchBallEnumExtensions::Config(SkillType());
    // A type without a config row blanks the labels, so no earlier text stays.
    const std::string code = row ? row->Code : std::string();
    nameText->SetText(code);
    if (nameText2 != nullptr)
        nameText2->SetText(code);
}

}  // namespace Pellagon
