/*
 * Holds the role's draft dates, sign-up flag and pick number, which are saved together.
 */
#pragma once

#include "state/Date.h"
#include "state/SaveKeys.h"

namespace Pellagon::Data {

// The role's draft sign-up.
struct DraftData {
    Date StartDate;
    Date EndDate;
    int DraftOrder = -1;  // the role's pick number; -1 = not drafted
    bool IsSignUp = false;

    void SignUp(const Date& start, const Date& end) {
        SetStartAndEnd(start, end);
        IsSignUp = true;
        // A new sign-up discards an earlier pick; SetStartAndEnd alone changes the dates and keeps
        // both the pick and the flag.
        DraftOrder = -1;
    }
    void SetStartAndEnd(const Date& start, const Date& end) {
        StartDate = start;
        EndDate = end;
    }
    void SetDraftOrder(int order) { DraftOrder = order; }
};
SAVE_KEYS(DraftData, KEY(0, StartDate), KEY(1, EndDate), KEY(2, DraftOrder), KEY(3, IsSignUp));

}  // namespace Pellagon::Data
