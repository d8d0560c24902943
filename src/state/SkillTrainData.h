/*
 * Keeps one training as plain values that SAVE_KEYS ties to numbered keys; the setters store what
 * they are given, without checking the order of dates or states.
 */
#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "state/Date.h"
#include "state/SaveKeys.h"

namespace Pellagon::Data {

enum class SkillTrainSate : int { Init = 0, TRAINING = 1, COMPLETE = 2 };

// One special-skill training.
struct SkillTrainData {
    int Id = 0;  // the ConfSkillTrain row
    Date BeginTime;
    Date EndTime;
    SkillTrainSate State = SkillTrainSate::Init;
    int SpeedUpCount = 0;  // how often the training time was shortened

    ConfRow<ConfSkillTrain> Cfg() const;
    void SetBeginTime(const Date& date) { BeginTime = date; }
    void SetEndTime(const Date& date) { EndTime = date; }
    void SetState(SkillTrainSate state) { State = state; }
    void AddSpeedUpCount(int n) { SpeedUpCount += n; }
};
// The numbers identify the fields in a save, so a new field needs an unused one and an existing
// field must keep its own.
SAVE_KEYS(SkillTrainData, KEY(0, Id), KEY(1, BeginTime), KEY(2, EndTime), KEY(3, State), KEY(4, SpeedUpCount));

}  // namespace Pellagon::Data
