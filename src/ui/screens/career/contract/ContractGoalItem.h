#pragma once

#include "foundation/config/records/ConfPersonalGoal.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/widgets/RewardItem.h"

namespace Pellagon {

// One goal of a contract paper: its reward and its text, on a panel that slides in.
class ContractGoalItem : public Platform::Component {
public:
    Platform::UI::RectTransform* movePanel = nullptr;
    RewardItem* rewardItem = nullptr;
    Platform::UI::Text* goalText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const ConfPersonalGoal& goal);
};

}  // namespace Pellagon
