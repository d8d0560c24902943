#pragma once

#include <string_view>

#include "foundation/config/enums/ConfMainMsgTypeEnum.h"
#include "foundation/core/Port.h"
#include "state/IRoleManager.h"
#include "state/ISeasonManager.h"

// The doors of the competitions to the layers above them: the career logic's managers and the
// messages a game leaves. The executable's wiring fills every port at start-up; tests fill them
// with the doubles of tests/fakes.
namespace Pellagon {

// The main-screen messages a game leaves (the career's message manager and factory).
class IMatchMessages {
public:
    virtual ~IMatchMessages() = default;
    // A message of the kind exists that is not handled yet.
    virtual bool ExistMsgType(ConfMainMsgTypeEnum type) = 0;
    // 1 for an injury, 0 for a recovery.
    virtual void CreateInjuryMessage(int injuryOrRecover) = 0;
    virtual void CreateFatigueMessage(bool isFatigued) = 0;
};

namespace CompetitionsPorts {

inline constexpr std::string_view Layer = "competitions";

inline Port<ISeasonManager> SeasonMgr{Layer, "SeasonMgr"};
inline Port<IRoleManager> RoleMgr{Layer, "RoleMgr"};
inline Port<IMatchMessages> Messages{Layer, "Messages"};

}  // namespace CompetitionsPorts
}  // namespace Pellagon
