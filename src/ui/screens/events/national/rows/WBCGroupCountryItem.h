/*
 * Keeps a row's widgets, an optional copy of its entry and the sequence of its pulse; the optional
 * marks whether the row stands for a country at all.
 */
#pragma once

#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/dtos/WBCGroupDataDto.h"

#include <optional>

namespace Pellagon {

// One side of a WBC group table: rank, flag, short name, wins and losses.
class WBCGroupCountryItem : public Platform::Component {
public:
    Platform::UI::Text* rankText = nullptr;
    Platform::UI::Image* countryFlag = nullptr;
    Platform::UI::Text* countryNameText = nullptr;
    Platform::UI::Text* wlText = nullptr;
    Platform::UI::Image* loseDarkImage = nullptr;
    // WBCGroupItem empties this before refilling or hiding a row, so a hidden row answers false to
    // IsHasScore and IsMine.
    std::optional<DTOs::WBCGroupDataDto> data;
    Platform::Sequence scoreSeq;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int rank, const DTOs::WBCGroupDataDto& entry);
    void ClearScoreAnim();
    void PlayScoreAnim();
    // One loss is enough: 0-1 counts as a score, 0-0 does not.
    bool IsHasScore() const { return data && (data->winCount > 0 || data->loseCount > 0); }
    bool IsMine() const;
    void OnDestroy() override { scoreSeq.Kill(); }
};

}  // namespace Pellagon
