/*
 * Fills one row of the MVP ballot from an AwardPlayer. SetData keeps a copy and RefreshUI draws
 * from that copy, so the row can be drawn again without passing the entry anew.
 */
#include "ui/screens/flow/season/rows/MvpUIScreenItem.h"

#include "ui/screens/flow/season/SeasonClubView.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {
namespace {
constexpr std::string_view ScreenName = "MvpUI";
}  // namespace

void MvpUIScreenItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("teamIconImage", &MvpUIScreenItem::teamIconImage)
        .Bind("playerNameText", &MvpUIScreenItem::playerNameText)
        .Bind("divisionText", &MvpUIScreenItem::divisionText)
        .Bind("selectImage", &MvpUIScreenItem::selectImage)
        .Add("posItem2", &MvpUIScreenItem::posItem2)
        .Add("normalNameColor", &MvpUIScreenItem::normalNameColor)
        .Add("selfNameColor", &MvpUIScreenItem::selfNameColor);
}

void MvpUIScreenItem::SetData(const AwardPlayer& entry) {
    data = entry;
    RefreshUI();
}

void MvpUIScreenItem::RefreshUI() {
    // Needs a stored entry, so SetData must have run before RefreshUI is called from elsewhere.
    const AwardPlayer& entry = *data;
    SeasonClubView::Show(ScreenName, entry.teamCode, *teamIconImage, nullptr);
    // The position widget is optional; the other widgets are used unconditionally.
    if (posItem2 != nullptr)
        posItem2->SetData(static_cast<Sim::Position>(entry.Position));
    playerNameText->SetText(entry.Name);
    playerNameText->SetColor(entry.IsUser ? selfNameColor : normalNameColor);
    divisionText->SetText(entry.divisionName);
    selectImage->SetActive(entry.IsUser);
    // Both cases set the alpha, so a row that was dimmed turns opaque again when it receives the
    // role's own entry.
    Extensions::SetAlpha(Object(), entry.IsUser ? 1 : OthersAlpha);
}

}  // namespace Pellagon
