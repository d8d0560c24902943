#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "state/dtos/MatchInfoDTO.h"

namespace Pellagon {

// One total column of a line score (runs, hits or errors) of both sides.
class LRegularResultUIRHEItem : public Platform::Component {
public:
    Platform::UI::Text* awayScoreText = nullptr;
    Platform::UI::Text* homeScoreText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const DTOs::AwayHomeValue& value);
};

}  // namespace Pellagon
