#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon::Sim {

// The kinds of key step a player would want to see.
PELLAGON_NAMED_ENUM(KeyStepType, (Single, 0), (Double), (Triple), (HomeRun), (StolenBase), (GroundOut), (FlyOut),
                    (FoulOut), (DoublePlay), (NormalWalk), (IntentionalWalk), (HitByPitchWalk), (StrikeOut), (Runs),
                    (Sub))

enum class InningHalf { None = 0, Top = 1, Bottom = 2 };

}  // namespace Pellagon::Sim
