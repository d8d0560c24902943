/*
 * Holds the widgets and the last data of the CBC final, and forwards its score animation to the
 * helpers in CBCScoreCells. SetData supplies the content; playing and clearing work on the same
 * sequence.
 */
#pragma once

#include "platform/Scene.h"
#include "state/Date.h"
#include "ui/screens/events/national/rows/CBCScoreCells.h"

namespace Pellagon {

// The CBC final: its date, and its two sides once they are drawn.
class CBCResultUIFinalPanel : public Platform::Component {
public:
    Platform::UI::Text* dateText = nullptr;
    Platform::UI::Image* finalAwayTeamImage = nullptr;
    Platform::UI::Text* finalAwayNumText = nullptr;
    Platform::UI::Image* finalHomeTeamImage = nullptr;
    Platform::UI::Text* finalHomeNumText = nullptr;
    Platform::UI::Image* awayTBDImage = nullptr;
    Platform::UI::Image* homeTBDImage = nullptr;
    Platform::Color mineWinColor, mineLoseColor, othersWinColor, othersLoseColor;
    // Copies of what SetData was last given, so the panel does not depend on the caller's objects.
    DTOs::CBCResultUIScheduleItemDto data;
    Date finalMatchDate;
    Platform::Shine* bgImageUIEffectTweener = nullptr;
    Platform::Sequence scoreSeq;

    static void DeclareFields(Platform::FieldList& fields);
    void SetData(const DTOs::CBCResultUIScheduleItemDto& entry, const Date& date);
    // Both number texts are dereferenced here and in PlayScoreAnim, so the fields must be bound
    // before either call.
    void ClearScoreAnim() { CBCScoreCells::Clear(bgImageUIEffectTweener, scoreSeq, *finalAwayNumText, *finalHomeNumText); }
    void PlayScoreAnim() { CBCScoreCells::Play(bgImageUIEffectTweener, scoreSeq, *finalAwayNumText, *finalHomeNumText); }
    // Stops the animation with the component, so no tween goes on writing to its texts.
    void OnDestroy() override { scoreSeq.Kill(); }
};

}  // namespace Pellagon
