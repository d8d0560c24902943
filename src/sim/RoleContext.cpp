/*
 * Holds the process-wide role context behind one atomic shared pointer. A reader of Current keeps
 * its snapshot alive through its own reference, even if Install swaps the context meanwhile.
 */
#include "sim/RoleContext.h"

#include <atomic>

namespace Pellagon::Sim {
namespace {

class NoRole final : public RoleContext {
public:
    float AbilityToBattleAttrFactor(SingleAttribute) const override { return 0; }
    float Fatigue() const override { return 0; }
    int ClubId() const override { return 0; }
    int NationalTeamId() const override { return 0; }
    bool DisallowMatchDraw() const override { return false; }
};

std::atomic<std::shared_ptr<const RoleContext>>& Installed() {
    static std::atomic<std::shared_ptr<const RoleContext>> installed{std::make_shared<NoRole>()};
    return installed;
}

}  // namespace

std::shared_ptr<const RoleContext> RoleContext::Current() { return Installed().load(); }

void RoleContext::Install(std::shared_ptr<const RoleContext> context) {
    // A null argument is replaced by a fresh NoRole, so Current never returns null.
    Installed().store(context ? std::move(context) : std::make_shared<NoRole>());
}

}  // namespace Pellagon::Sim
