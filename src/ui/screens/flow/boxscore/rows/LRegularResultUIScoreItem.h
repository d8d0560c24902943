#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "state/dtos/MatchInfoDTO.h"

namespace Pellagon {

// One inning column of a line score: its label (1 to 9, then the extra column's) and both sides'
// runs, a placeholder for an inning a side did not bat.
class LRegularResultUIScoreItem : public Platform::Component {
public:
    static constexpr int NormalInnings = 9;

    Platform::UI::Text* indexText = nullptr;
    Platform::UI::Text* awayScoreText = nullptr;
    Platform::UI::Text* homeScoreText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const DTOs::AwayHomeValue& value);

    // Each cell below the number of entries shown with its entry; the others hidden.
    static void Fill(const std::vector<LRegularResultUIScoreItem*>& cells, const std::vector<DTOs::AwayHomeValue>& entries);
    static std::string Label(int index);
    // A whole number, or the placeholder of that key when negative.
    static std::string Number(int value, std::string_view placeholderKey);
};

}  // namespace Pellagon
