/*
 * Fills the honour tab from the HonorType values. Setting the properties builds the toggle
 * dictionary and makes the first selection; each change of toggle then hands its kind to one
 * shared list view, which is scrolled back to its start a frame later. The listeners are added to
 * and removed from that same dictionary.
 */
#include "ui/screens/events/season/HonorUI.h"

#include <algorithm>
#include <cctype>

#include "foundation/util/AsyncTaskUtil.h"
#include "ui/screens/events/season/SeasonEventTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/anim/ListViewAnim.h"

namespace Pellagon {

void HonorUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("honorRoomListView", &HonorUI::honorRoomListView).Add("toggles", &HonorUI::toggles);
}

void HonorUI::OnPropertiesSet() {
    // The dictionary has to be filled before InitToggleSelect, which works on its entries.
    toggleDict = InitToggleDict(toggleDict, toggles);
    InitToggleSelect(toggleDict);
}

std::vector<int> HonorUI::GetEnumValues() {
    std::vector<int> values;
    // A kind added to HonorType's names appears here by itself, but GetToggleName labels it "?"
    // until it gets a branch there.
    for (const auto& [type, name] : EnumNames(HonorType{}))
        values.push_back(static_cast<int>(type));
    return values;
}

std::string HonorUI::GetToggleName(int toggleType) {
    std::string_view key;
    if (toggleType == static_cast<int>(HonorType::Personal))
        key = SeasonEventTexts::KeyHonorPersonal;
    else if (toggleType == static_cast<int>(HonorType::Team))
        key = SeasonEventTexts::KeyHonorTeam;
    else
        return std::string(SeasonEventTexts::UnknownToggle);
    std::string label = UIUtil::Local(key);
    // Bytes of other scripts (UTF-8 above 0x7f) are left as they are.
    std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return label;
}

void HonorUI::ChangePanel(int toggleType, bool) {
    honorRoomListView->SetData(static_cast<HonorType>(toggleType), false);
    // The task runs after this call has returned and holds the list as a raw pointer, so it
    // touches the list only if the panel still exists and is not destroyed.
    std::weak_ptr<Platform::Component> alive = weak_from_this();
    AsyncTaskUtil::RunNextFrame([alive, list = honorRoomListView] {
        if (auto self = alive.lock(); self && !self->IsDestroyed())
            ListViewAnim::MoveToStart(*list);
    });
}

}  // namespace Pellagon
