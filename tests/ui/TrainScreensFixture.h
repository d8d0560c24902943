/*
 * Puts the training and allotment screens on top of a logged-in role, with a fake ability book in
 * place of the game's ability manager. SetUp fills the book and registers it; the screens reach it
 * through GameLogic, while tests read the grants it recorded and adjust it through book_. TearDown
 * withdraws the substitutes before the base fixture is taken down. Screens are driven by raising a
 * button's click and running one frame, so a test sees the state after the panels have reacted.
 */
#pragma once

// The allotment of free experience and the training screens, over a logged-in role, the game's
// role manager and a small ability book.
#include "CareerTabFixture.h"

#include "career/popups/PopProperties.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "state/DataManager.h"
#include "career/IAbilityManager.h"
#include "ui/screens/career/ability/AllotExpUI.h"
#include "ui/screens/career/ability/rows/AddAbilityExpItem.h"
#include "ui/screens/career/widgets/ExpDotsItem.h"
#include "career/IItemManager.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/config/records/ConfClubPlayerBonus.h"
#include "ui/screens/career/train/TrainPersonalUI.h"
#include "ui/screens/career/train/TrainCourseListView.h"
#include "ui/screens/career/train/TrainCourseUI.h"
#include "ui/screens/career/train/TrainUI.h"
#include "foundation/config/records/ConfMainMsgType.h"
#include "foundation/core/ActionManager.h"
#include "ui/screens/career/train/rows/TalentAddPointItem.h"
#include "ui/screens/career/train/rows/PersonalTrainItem.h"
#include "ui/shell/layout/Extensions.h"
#include "platform/ui/RectTransform.h"
#include "ui/screens/career/train/TrainCourseDoubleUI.h"
#include "ui/screens/career/train/rows/PersonlTrainSelectItem.h"
#include "foundation/config/records/ConfMainMsg.h"
#include "foundation/config/records/ConfPersonalTrian.h"
#include "ui/screens/career/train/TrainCourseFinishUI.h"
#include "ui/screens/career/train/TrainCourseResult.h"
#include "state/MessageBase.h"
#include "ui/screens/career/train/rows/TrainCourseItem.h"
#include "foundation/util/Utility.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace Pellagon::Testing {

// Abilities 1 and 2; each grant is recorded, and an ability can be put at its top.
class AbilityBook : public FakeAbilityManager {
public:
    std::map<int, UserAbility> book;
    std::vector<int> grants;

    // Hands out a copy, so a caller that changes the ability leaves the book as it was. An unknown
    // id gives null.
    std::shared_ptr<UserAbility> GetAbility(int id) override {
        auto found = book.find(id);
        return found == book.end() ? nullptr : std::make_shared<UserAbility>(found->second);
    }
    std::vector<UserAbility> GetAbilityList() override {
        std::vector<UserAbility> list;
        for (const auto& [id, ability] : book)
            list.push_back(ability);
        return list;
    }
    // Raises the level only on the ability passed in; the entry in the book keeps its level. The
    // list takes the amount without the id, so it shows what was granted and in which order, not
    // to whom.
    int AddAbilityExp(int, int exp, UserAbility& ability) override {
        grants.push_back(exp);
        ability.Level += levelsPerGrant;
        return 0;
    }
    // At 0 a grant is recorded but raises nothing; set it to have a grant gain levels.
    int levelsPerGrant = 0;
};

inline UserAbility Ability(int id, bool top = false) {
    UserAbility ability;
    ability.Id = static_cast<ConfAbilityEnum>(id);
    ability.Level = 1;
    ability.IsMaxLevel = top;
    return ability;
}

class TrainScreensTest : public CareerTabTest {
protected:
    // The book is shared with the registry, so a test may still change it after SetUp.
    void SetUp() override {
        CareerTabTest::SetUp();
        book_->book = {{1, Ability(1)}, {2, Ability(2)}};
        GameLogic::Substitute<IAbilityManager>(book_);
    }
    void TearDown() override {
        GameLogic::Substitute<IAbilityManager>(nullptr);
        // Also clears the training manager, which this fixture never sets but a derived one may.
        GameLogic::Substitute<ITrainManager>(nullptr);
        CareerTabTest::TearDown();
    }

    // The pool and the number of allotments are set before the panel opens. Without the reset, a
    // second call in one test would start with the allotments the first had used up.
    AllotExpUI& ShowAllotment(int freeExp) {
        role_->FreeExp = freeExp;
        Data::DataManager::Instance().ResetExpAddTimes();
        controller_.ShowPanel<AllotExpUI>();
        engine_.Frame();
        return *controller_.GetPanel<AllotExpUI>();
    }
    // Raises the click event directly, so it reaches the listeners even when the button is hidden
    // or its panel has closed. The double-tap tests rely on this.
    void Press(Platform::UI::Button& button) {
        button.onClick.Raise();
        engine_.Frame();
    }

    std::shared_ptr<AbilityBook> book_ = std::make_shared<AbilityBook>();
};

}  // namespace Pellagon::Testing
