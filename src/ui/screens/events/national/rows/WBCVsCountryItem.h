/*
 * Holds a side's widgets, its optional entry and its pulse; whether the entry is present decides
 * what the queries can answer.
 */
#pragma once

#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/dtos/WBCGroupDataDto.h"

#include <optional>

namespace Pellagon {

// One side of a WBC pairing, or its to-be-decided placeholder while the side is not known.
class WBCVsCountryItem : public Platform::Component {
public:
    Platform::UI::Text* winCountText = nullptr;
    Platform::UI::Image* countryFlag = nullptr;
    Platform::UI::Text* countryNameText = nullptr;
    Platform::UI::Image* loseDarkImage = nullptr;
    Platform::UI::Image* tBDImage = nullptr;
    Platform::GameObject* normalPanel = nullptr;
    // Empty both before the first SetData and while the side is undecided.
    std::optional<DTOs::WBCGroupDataDto> data;
    Platform::Sequence scoreSeq;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const DTOs::WBCGroupDataDto* entry);
    void ClearScoreAnim();
    void PlayScoreAnim();
    // Losses do not count here, unlike in the group row: a side at 0-1 answers false, and the
    // pairing finds the score through its opponent's win.
    bool IsHasScore() const { return data && data->winCount > 0; }
    bool IsMine() const;
    void OnDestroy() override { scoreSeq.Kill(); }
};

}  // namespace Pellagon
