#pragma once

// The invitations and the national results over a logged-in role, pressed by widget path, with the
// tables of countries, their teams and the schedules they read.
#include "CareerScreenFixture.h"

#include "career/popups/PopProperties.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/config/records/ConfCountryTeam2Country.h"
#include "foundation/config/records/ConfMiPB2MPB.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfWBCCountry.h"
#include "ui/screens/events/national/MPBInviteUI.h"
#include "ui/screens/events/national/NationalInviteUI.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

namespace Pellagon::Testing {

class NationalScreensTest : public CareerScreenTest {
protected:
    void SetUp() override {
        CareerScreenTest::SetUp();
        ConfigManger& config = ConfigManger::Instance();
        config.LoadTable<ConfCountry>("ConfCountry");
        config.LoadTable<ConfCountryTeam2Country>("ConfCountryTeam2Country");
        config.LoadTable<ConfMiPB2MPB>("ConfMiPB2MPB");
        config.LoadTable<ConfSchedule>("ConfSchedule");
        config.LoadTable<ConfWBCCountry>("ConfWBCCountry");
        summary_->country = ConfCountryEnum::US;
    }

    template <class Props>
    void Show(const std::string& id, std::shared_ptr<Props> props) {
        controller_->OpenPanel(id, PopPanelProperties::Wrap(std::move(props)));
        engine_.Frame();
    }
    void ShowMPBInvite() { Show("MPBInviteUI", std::make_shared<MPBInviteUIProperties>()); }
    void ShowLetter(ConfMatchEnum matchId) { Show("NationalInviteUI", std::make_shared<NationalInviteUIProperties>(matchId)); }
    // The role's club becomes the first MiPB club with an MPB parent; that parent.
    ConfTeamEnum PutRoleInMiPB() {
        const auto& pair = *ConfigManger::Instance().GetTable<ConfMiPB2MPB>()->GetList().front();
        summary_->leagueLevel = summary_->matchId = ConfMatchEnum::MiPB;
        summary_->clubId = EnumValue(EnumParse<ConfTeamEnum>(pair.MipbTeam));
        return EnumParse<ConfTeamEnum>(pair.MpbTeam);
    }
    MPBInviteUI& Invite() { return *controller_->GetPanel<MPBInviteUI>(); }
    NationalInviteUI& Letter() { return *controller_->GetPanel<NationalInviteUI>(); }
};

}  // namespace Pellagon::Testing
