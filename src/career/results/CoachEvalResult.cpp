/*
 * Notes a coach change in the result and updates the current role, marking it dirty only after the
 * reset.
 */
#include "career/results/CoachEvalResult.h"

#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"

namespace Pellagon {

void CoachEvalResult::ChangeCoach(int oldId, int newId) {
    OldCoachId = oldId;
    NewCoachId = newId;
    auto role = FastLink::RoleData();
    role->ResetCoachNoPlayOffYears();
    Data::RoleDataExtensions::MarkDirty(*role);
}

}  // namespace Pellagon
