#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/train/TrainCourseItemData.h"
#include "ui/shell/list/MyListViewItemBase.h"
#include "ui/shell/widgets/VideoBtn.h"

#include <optional>
#include <string>

namespace Pellagon {

// One course of the course list: start it (after a video when it asks for one), or see why it
// can't start, that it runs, or that it is done.
class TrainCourseItem : public MyListViewItemBase<TrainCourseItemData> {
public:
    Platform::UI::Image* icon = nullptr;
    Platform::UI::Text* title = nullptr;
    Platform::UI::Text* desc = nullptr;
    Platform::UI::Text* reqText = nullptr;
    VideoBtn* videoBtn = nullptr;
    Platform::UI::Button* videoTrainGrayBtn = nullptr;
    Platform::UI::Button* trainBtn = nullptr;
    Platform::UI::Button* trainGrayBtn = nullptr;
    Platform::GameObject* trained = nullptr;
    Platform::GameObject* trainning = nullptr;
    ConfRow<ConfSkillTrain> conf;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const TrainCourseItemData& data) override;
    void LearnSpecialSkill();
    void OnClickGrayBtn();

    // The course's first requirement as shown; nothing, with an error naming the course, when it
    // can't be read or names no ability row.
    static std::optional<std::string> RequirementText(const ConfSkillTrain& course);

    void OnEnable() override;
    void OnDisable() override;

private:
    Event<>::Handle videoGray_{}, gray_{}, train_{};
};

}  // namespace Pellagon
