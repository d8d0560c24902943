/*
 * Holds a game's widgets, its copied DTO and the sequence that pulses its two numbers, and lends
 * them to the CBCScoreCells functions, which keep no state themselves.
 */
#pragma once

#include "platform/Scene.h"
#include "ui/screens/events/national/rows/CBCScoreCells.h"

namespace Pellagon {

// One CBC group game: the away side, then the home side, each with its number.
class CBCResultUIScheduleItem : public Platform::Component {
public:
    Platform::UI::Image* awayTeamImage = nullptr;
    Platform::UI::Image* awayCountryImage = nullptr;
    Platform::UI::Text* awayNumText = nullptr;
    Platform::UI::Image* homeTeamImage = nullptr;
    Platform::UI::Image* homeCountryImage = nullptr;
    Platform::UI::Text* homeNumText = nullptr;
    Platform::Color mineWinColor, mineLoseColor, othersWinColor, othersLoseColor;
    DTOs::CBCResultUIScheduleItemDto data;
    // May be null: Clear and Play test it, whereas both number texts must be bound before either
    // is called.
    Platform::Shine* bgImageUIEffectTweener = nullptr;
    Platform::Sequence scoreSeq;

    static void DeclareFields(Platform::FieldList& fields);
    void SetData(const DTOs::CBCResultUIScheduleItemDto& entry);
    void ClearScoreAnim() { CBCScoreCells::Clear(bgImageUIEffectTweener, scoreSeq, *awayNumText, *homeNumText); }
    void PlayScoreAnim() { CBCScoreCells::Play(bgImageUIEffectTweener, scoreSeq, *awayNumText, *homeNumText); }
    // Ends the pulse with the component, so no tween goes on scaling its texts.
    void OnDestroy() override { scoreSeq.Kill(); }
};

}  // namespace Pellagon
