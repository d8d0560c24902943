#pragma once

#include "state/SaveKeys.h"

namespace Pellagon::Data {

// The training bonus points of one club bonus.
struct ClubBonusData {
    int Id = 0;
    int UserAddPoint = 0;  // points the player assigned
    int ClubAddPoint = 0;  // points the club gives

    int TotalPoint() const { return UserAddPoint + ClubAddPoint; }
    void SetUserPoint(int n) { UserAddPoint = n; }
    void SetClubPoint(int n) { ClubAddPoint = n; }
    void AddUserPoint(int n) { UserAddPoint += n; }
    void AddClubPoint(int n) { ClubAddPoint += n; }
};
SAVE_KEYS(ClubBonusData, KEY(0, Id), KEY(1, UserAddPoint), KEY(2, ClubAddPoint));

}  // namespace Pellagon::Data
