#pragma once

#include "platform/Color.h"
#include "platform/effects/Shine.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/dtos/CBCResultUIDto.h"

// What a CBC pairing cell and the final panel share: the logos dimmed for a side that did not
// win, the numbers' colours, and the pulse of the numbers over the background's shine.
namespace Pellagon::CBCScoreCells {

inline constexpr float DimmedAlpha = 0.4f;

struct Colours {
    Platform::Color mineWin, mineLose, othersWin, othersLose;
};

struct Side {
    Platform::UI::Image* logo = nullptr;
    Platform::UI::Image* flag = nullptr;  // the user's flag overlay; none on the final
    Platform::UI::Text* number = nullptr;
};

// Fills one side: team, its number (or the no-score mark), whether it is the user's and won.
void FillSide(const Side& side, ConfTeamEnum team, int number, bool isUser, bool scored, bool won,
              const Colours& colours);

void Clear(Platform::Shine* background, Platform::Sequence& scoreSeq, Platform::UI::Text& away, Platform::UI::Text& home);
void Play(Platform::Shine* background, Platform::Sequence& scoreSeq, Platform::UI::Text& away, Platform::UI::Text& home);

}  // namespace Pellagon::CBCScoreCells
