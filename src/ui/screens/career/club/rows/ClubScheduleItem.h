#pragma once

#include <optional>

#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/dtos/ClubScheduleItemDto.h"

namespace Pellagon {

// One game of the club tab's schedule: the date, both clubs with their logos, and the score once
// played (else the versus mark); a tag for a game against another division's club.
class ClubScheduleItem : public Platform::Component {
public:
    Platform::GameObject* outRegionTag = nullptr;
    Platform::UI::Text* dateText = nullptr;
    Platform::UI::Image* awayTeamIcon = nullptr;
    Platform::UI::Text* awayTeamName = nullptr;
    Platform::UI::Text* scoreText = nullptr;
    Platform::UI::Text* vSText = nullptr;
    Platform::UI::Image* homeTeamIcon = nullptr;
    Platform::UI::Text* homeTeamName = nullptr;
    std::optional<DTOs::ClubScheduleItemDto> data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const DTOs::ClubScheduleItemDto& dto);
    void RefreshUI();
};

}  // namespace Pellagon
