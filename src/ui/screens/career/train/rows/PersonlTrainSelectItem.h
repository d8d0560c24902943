#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfPersonalTrian.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// One coach of the coach choice: its card and week cost, and stop when it is the hired one, hire
// when the role can pay a week, a grey hire otherwise.
class PersonlTrainSelectItem : public Platform::Component {
public:
    Platform::UI::Text* costValue = nullptr;
    Platform::UI::Image* trainBg = nullptr;
    Platform::UI::Image* trainIcon = nullptr;
    Platform::UI::Text* trainName = nullptr;
    Platform::UI::Button* trainGrayBtn = nullptr;
    Platform::UI::Button* trainBtn = nullptr;
    Platform::UI::Button* unTrainBtn = nullptr;
    ConfRow<ConfPersonalTrian> conf;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(ConfRow<ConfPersonalTrian> row);
    void UpdateData();
    void OnClickTrainBtn();
    void OnClickTrainGrayBtn();
    void OnClickUnTrainBtn();

    void OnEnable() override;
    void OnDisable() override;

private:
    Event<>::Handle gray_{}, hire_{}, stop_{}, learn_{};
};

}  // namespace Pellagon
