/*
 * Shows the coaches of one type in the fixed rows that the template provides. Awake collects those
 * rows and OnPropertiesSet fills them, so Awake has to run first; otherwise there would be no rows
 * to fill.
 */
#include "ui/screens/career/train/TrainPersonalUI.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/core/CrashLogManager.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/screens/career/train/rows/PersonlTrainSelectItem.h"
#include "ui/screens/career/train/RowsUnder.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

#include <algorithm>
#include <cctype>

namespace Pellagon {
namespace {

namespace T = TrainScreenTexts;

// Works byte by byte: in the default C locale only ASCII letters change, and the bytes of a UTF-8
// letter such as é stay as they are. The unsigned char parameter matters because std::toupper is
// undefined for most negative values.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void TrainPersonalUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/closeBtn", &TrainPersonalUI::closeBtn)
        .Bind("panel/title", &TrainPersonalUI::title)
        .Bind("panel/list", &TrainPersonalUI::list);
}

void TrainPersonalUI::Awake() {
    personTrainItem = RowsUnder<PersonlTrainSelectItem>(*list);
}

void TrainPersonalUI::OnPropertiesSet() {
    // Missing properties count as None, which matches neither title branch, so the title keeps its
    // text.
    const Data::PersonalCoachType type = properties ? properties->trainType : Data::PersonalCoachType::None;
    if (type == Data::PersonalCoachType::SkillCoach)
        title->SetText(Upper(UIUtil::Local(T::KeySkillCoachTitle)));
    else if (type == Data::PersonalCoachType::EnergyCoach)
        title->SetText(Upper(UIUtil::Local(T::KeyEnergyCoachTitle)));
    std::vector<ConfRow<ConfPersonalTrian>> coaches;
    for (const auto& row : ConfigManger::Instance().GetAllConfPersonalTrain())
        if (row->Type == static_cast<int>(type))
            coaches.push_back(row);
    // Rows and coaches are paired by index. With 5 rows and 3 coaches, rows 0 to 2 are filled and
    // rows 3 and 4 are hidden; coaches beyond the last row are not shown.
    for (std::size_t i = 0; i < personTrainItem.size(); ++i) {
        personTrainItem[i]->Object().SetActive(i < coaches.size());
        if (i < coaches.size())
            personTrainItem[i]->SetData(coaches[i]);
    }
}

void TrainPersonalUI::AddListeners() { close_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); }); }

void TrainPersonalUI::RemoveListeners() { closeBtn->onClick.Remove(close_); }

void TrainPersonalUI::OnClickCloseBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::TrainPersonalUIName, "closeBtn");
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<TrainPersonalUI>();
}

}  // namespace Pellagon
