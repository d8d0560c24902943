/*
 * Prepares a career for the season-end screens: SetUp loads the config tables on top of the base
 * fixture and puts two recording managers into GameLogic. The screens and the tests share those
 * two objects, so a grant made by a screen can be read from items_, and a count written to honors_
 * is what a screen is told. Tests fill the role with AddAbility and SetTarget before calling Show,
 * which wraps the record, opens the panel and runs it for two frames. TearDown clears the managers
 * before the base goes down.
 */
#pragma once

// The season-end screens on their shipped templates: the tables they read, the grants and honours
// they ask for recorded.
#include "CareerScreenFixture.h"

#include <map>

#include "career/GameLogic.h"
#include "career/popups/PopProperties.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/config/records/ConfHonor.h"
#include "foundation/config/records/ConfTeamCoach.h"
#include "platform/ui/Text.h"
#include "state/ClubData.h"
#include "state/ItemChangeReason.h"
#include "state/UserAbility.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

namespace Pellagon::Testing {

// Grants recorded with their reason and save flag.
class GrantBook : public FakeItemManager {
public:
    struct Grant {
        std::vector<ItemData> items;
        ItemChangeReason reason;
        bool save;
    };
    std::vector<Grant> grants;
    // The grant is noted and nothing is added to an inventory, so a test that needs the items held
    // must put them there itself.
    void AddItem(const std::vector<ItemData>& items, ItemChangeReason reason, bool save) override {
        grants.push_back({items, reason, save});
    }
};

class CountedHonors : public FakeHonorManager {
public:
    std::map<ConfHonorEnum, int> counts;
    // Asking for an id with no entry inserts it with 0, so an honour that was not set up counts as
    // unwon.
    int GetHonorCount(ConfHonorEnum id) override { return counts[id]; }
};

class SeasonEndScreensTest : public CareerScreenTest {
protected:
    void SetUp() override {
        CareerScreenTest::SetUp();
        auto& config = ConfigManger::Instance();
        config.LoadTable<ConfAbility>("ConfAbility");
        config.LoadTable<ConfHonor>("ConfHonor");
        config.LoadTable<ConfCountry>("ConfCountry");
        config.LoadTable<ConfTeamCoach>("ConfTeamCoach");
        config.LoadTable<ConfClubTarget>("ConfClubTarget");
        GameLogic::Substitute<IItemManager>(items_);
        GameLogic::Substitute<IHonorManager>(honors_);
        summary_->name = "Kai";
        summary_->matchId = ConfMatchEnum::MPB;
    }
    void TearDown() override {
        // GameLogic holds the substitutes beyond the life of one test, so they are taken out here;
        // otherwise the next test would find this one's managers.
        GameLogic::Substitute<IItemManager>(nullptr);
        GameLogic::Substitute<IHonorManager>(nullptr);
        CareerScreenTest::TearDown();
    }

    template <class Screen>
    Screen& Show(std::shared_ptr<const PopProperties> record) {
        controller_->OpenPanel(UIController::ScreenIdOf<Screen>(), PopPanelProperties::Wrap(std::move(record)));
        engine_.Frame();
        engine_.Frame();
        return *controller_->GetPanel<Screen>();
    }
    std::string TextOf(const std::string& path) const {
        return driver_.Find(path)->GetComponent<Platform::UI::Text>()->GetText();
    }
    void AddAbility(ConfAbilityEnum id, int level) {
        UserAbility ability;
        ability.Id = id;
        ability.Level = level;
        role_->AddAbility(id, ability);
    }
    // The club's target of that id, met or not.
    void SetTarget(int id, bool completed) {
        // The club data must exist before a target can be put on it, so the role enters the club
        // first.
        role_->EnterClub(summary_->clubId);
        Data::ClubData& club = *role_->GetClubData(summary_->clubId);
        club.NewTarget(id);
        if (completed)
            club.CompleteTarget();
    }
    static Platform::AudioChannel& UIMusic() { return *AudioManager::Instance().AudioSources()[AudioManager::kUIMusicChannel]; }

    std::shared_ptr<GrantBook> items_ = std::make_shared<GrantBook>();
    std::shared_ptr<CountedHonors> honors_ = std::make_shared<CountedHonors>();
};

}  // namespace Pellagon::Testing
