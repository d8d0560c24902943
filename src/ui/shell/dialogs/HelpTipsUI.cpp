/*
 * Puts a title and a text into the shared tooltip; contentText and the layout around it come from
 * TipsWindow.
 */
#include "ui/shell/dialogs/HelpTipsUI.h"

namespace Pellagon {

void HelpTipsUI::DeclareFields(Platform::FieldList& fields) {
    TipsWindow::DeclareFields(fields);
    fields.Bind("bgLayout/titleText", &HelpTipsUI::titleText);
}

void HelpTipsUI::OnPropertiesSet() {
    titleText->SetText(properties->title);
    contentText->SetText(properties->content);
}

}  // namespace Pellagon
