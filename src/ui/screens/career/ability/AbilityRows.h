#pragma once

#include "career/GameLogic.h"
#include "foundation/core/BaseDebug.h"
#include "career/IAbilityManager.h"
#include "state/UserAbility.h"
#include "ui/screens/career/train/TrainScreenTexts.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Pellagon::AbilityRows {

// The ability's short name; its id when its row is missing.
std::string ShortName(const UserAbility& ability);
// The help bubble of the ability: its name and description.
void ShowHelp(const UserAbility& ability);

// The rows of an ability screen bound to the role's abilities, in the role record's order: row i
// shows ability i, rows beyond the abilities are hidden.
template <class Row>
class Binding {
public:
    void Bind(const std::vector<Row*>& rows) {
        bound_.clear();
        const std::vector<UserAbility> abilities = GameLogic::AbilityMgr().GetAbilityList();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i]->Object().SetActive(i < abilities.size());
            if (i < abilities.size())
                bound_.emplace_back(EnumValue(abilities[i].Id), rows[i]);
        }
    }

    // Each bound row filled from the ability as it is now; one the role no longer has is left.
    template <class Filler>
    void Fill(std::string_view screen, Filler&& fill) const {
        int index = 0;
        for (const auto& [id, row] : bound_) {
            std::shared_ptr<UserAbility> ability = GameLogic::AbilityMgr().GetAbility(id);
            if (!ability) {
                BaseDebug::LogError(fmt::format(TrainScreenTexts::AbilityGone, screen, id));
                continue;
            }
            fill(*row, index++, *ability);
        }
    }

    const std::vector<std::pair<int, Row*>>& Rows() const { return bound_; }

private:
    std::vector<std::pair<int, Row*>> bound_;
};

}  // namespace Pellagon::AbilityRows
