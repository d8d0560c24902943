#pragma once

#include "competitions/CompetitionPlay.h"
#include "state/MatchSchedule.h"

namespace Pellagon {

// A kind of competition: its saved record (the base record, the playoff's or the tournament's)
// with the match day the competitions give every kind alike.
template <class Record>
class Competition : public Record {
public:
    using Record::Record;

    void DoBattle(MatchSchedule& schedule) override { CompetitionPlay::DoBattle(*this, schedule); }
};

}  // namespace Pellagon
