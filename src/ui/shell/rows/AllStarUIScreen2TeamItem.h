/*
 * Declares the header with its two role labels, its background and a copy of the last dto; the
 * background is picked by name from two strings held on the row itself.
 */
#pragma once

#include <string>

#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/dtos/AllStarUIDto.h"

namespace Pellagon {

// One team's header in an All-Star face-off: batting or fielding.
class AllStarUIScreen2TeamItem : public Platform::Component {
public:
    Platform::UI::RectTransform* rect = nullptr;
    Platform::UI::Image* bgImage = nullptr;
    Platform::UI::Image* teamImage = nullptr;
    Platform::UI::Text* divisionText = nullptr;
    Platform::GameObject* offenseText = nullptr;
    Platform::GameObject* defenseText = nullptr;
    // SetData leaves this text alone, so a new dto does not change the score on screen.
    Platform::UI::Text* scoreText = nullptr;
    std::string BgImageOffense;  // sprite names of the background
    std::string BgImageDefense;
    DTOs::AllStarUIScreen2TeamItemDto Data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const DTOs::AllStarUIScreen2TeamItemDto& dto);
};

}  // namespace Pellagon
