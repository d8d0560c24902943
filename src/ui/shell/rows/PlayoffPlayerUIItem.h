#pragma once

#include "career/PlayoffPlayerUIDto.h"
#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// One club of the playoff-team screen. Layouts differ by league, so every widget may be left out
// of a template; a missing one is skipped.
class PlayoffPlayerUIItem : public Platform::Component {
public:
    Platform::UI::RectTransform* movePanel = nullptr;
    Platform::UI::Image* selfBgImage = nullptr;
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* teamNameText = nullptr;
    Platform::UI::Text* winLoseText = nullptr;
    Platform::UI::Text* seedText = nullptr;
    Platform::Color selfColor = Platform::Color::White();
    Platform::Color othersColorTeam = Platform::Color::White();
    Platform::Color othersColorWinLose = Platform::Color::White();
    Platform::Color othersColorSeed = Platform::Color::White();
    DTOs::PlayoffPlayerUIItemDto Data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const DTOs::PlayoffPlayerUIItemDto& data);
};

}  // namespace Pellagon
