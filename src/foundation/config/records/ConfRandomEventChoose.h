#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One choice of a random event.
struct ConfRandomEventChoose : ConfigBase {
    int Id = 0;
    int RandomEventId = 0;       // the ConfRandomEvent id
    std::string _chooseText;     // localisation key of ChooseText()
    std::string PitcherReward;   // reward text for a pitcher role
    std::string BatterReward;    // reward text for a batter role
    std::string _finishMessage;  // localisation key of FinishMessage(): shown after the choice

    std::string ChooseText() const { return Translate(_chooseText); }
    std::string FinishMessage() const { return Translate(_finishMessage); }
};

CONF_COLUMNS(ConfRandomEventChoose, Id, RandomEventId, _chooseText, PitcherReward, BatterReward,
    _finishMessage);

}  // namespace Pellagon
