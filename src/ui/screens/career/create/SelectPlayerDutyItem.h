#pragma once

#include "foundation/config/enums/PlayerDuty.h"
#include "ui/screens/career/create/CreateChoiceItem.h"

namespace Pellagon {

// A duty of role creation, placed in the screen's template; the two-way duty only tells that it
// cannot be chosen.
class SelectPlayerDutyItem : public CreateChoiceItem {
public:
    int duty = EnumValue(PlayerDuty::PITCHER);  // the template's duty value

    static void DeclareFields(Platform::FieldList& fields);
    void SetData(bool isLight) { SetLight(isLight); }
    PlayerDuty PlayerDutyOf() const { return static_cast<PlayerDuty>(duty); }

protected:
    void OnTapped() override;
    void Listen() override;
    void Unlisten() override;

private:
    Event<PlayerDuty>::Handle chosen_{};
};

}  // namespace Pellagon
