// The hub's main screen on the game's template: what it draws of the role, what each button
// opens, the buttons to screens the game lacks, and its refresh and animation events.
#include "HubFixture.h"
#include "support/GameScreenTypes.h"
#include "ui/screens/career/shop/LuckyBallUI.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "fakes/StateFakes.h"
#include "foundation/FoundationPorts.h"
#include "state/StatePorts.h"
#include "career/IEquipManager.h"
#include "ui/screens/career/equip/EquipItem.h"
#include "ui/screens/career/equip/EquipUpgradeUI.h"
#include "state/PlayoffMatch.h"
#include "state/rules/GameUtil.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/shell/icons/IconUtil.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Pellagon::HubTests {
namespace {

using Platform::UI::Button;

// Searches depth first and tests a child before its descendants, so with duplicate names the first
// in that order wins, even if a later sibling lies nearer the root. The root itself is not tested.
// Null means that no descendant has the name. The pointer is borrowed from the tree and must not
// outlive it.
const Platform::GameObject* FindNamed(const Platform::GameObject& root, std::string_view name) {
    for (const auto& child : root.Children()) {
        if (child->Name() == name)
            return child.get();
        if (const Platform::GameObject* found = FindNamed(*child, name))
            return found;
    }
    return nullptr;
}

// Each row shows the hub again, because the energy is written straight into the role and the
// widgets are then compared with what that showing drew.
TEST_F(HubTest, TheEnergyFillPercentAndAddButtonFollowTheEnergyClampedAtBothEnds) {
    struct Case {
        int energy;
        float fill;
        const char* percent;
        bool add;
    };
    // The scale ends at 200, so 41 gives 41 / 200 = 0.205 and the text "20%": the half percent is
    // not rounded up. The rows 41 and 42 stand on both sides of the add button's limit, while -10
    // and 260 prove that the fill and the text stop at 0 and 1 instead of running past them.
    for (const Case& c : {Case{-10, 0, "0%", true}, Case{41, 0.205f, "20%", true}, Case{42, 0.21f, "21%", false},
                          Case{200, 1, "100%", false}, Case{260, 1, "100%", false}}) {
        role_->energy = c.energy;
        MainUI& hub = ShowHub();
        EXPECT_FLOAT_EQ(hub.energyProgress->FillAmount(), c.fill) << c.energy;
        EXPECT_EQ(hub.energyPercentText->GetText(), c.percent) << c.energy;
        EXPECT_EQ(hub.powerAddButton->Object().ActiveSelf(), c.add) << c.energy;
    }
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(HubTest, TheConditionIconIsThatOfTheStatusBand) {
    // The pairs sit on the band edges: 59 is the top of the low band, 60 and 79 bound the middle
    // one and 80 opens the high one. The icon numbers do not rise with the status, since the low
    // band is 2, the middle 0 and the high 1, so they cannot be derived from it by order.
    for (auto [status, state] : {std::pair{59, 2}, std::pair{60, 0}, std::pair{79, 0}, std::pair{80, 1}}) {
        role_->status = status;
        MainUI& hub = ShowHub();
        EXPECT_EQ(hub.stateImage->sprite, IconUtil::GetStatus(state).name) << status;
    }
}

TEST_F(HubTest, APitcherFromTheAverageLevelShowsFatigueWhichTreatsOnlyFromFive) {
    auto abilities = std::make_shared<Testing::FakeAbilityManager>();
    // The double stands in for the ability service until the last line of the test puts null back.
    // Without that reset a later test would still read this average level.
    GameLogic::Substitute<IAbilityManager>(abilities);
    summary_->duty = EnumValue(PlayerDuty::PITCHER);
    // The duty is already pitcher here, so the hidden panel can come from nothing but the level
    // being one below the limit.
    abilities->avgLevel = MainUI::FatigueLevelFrom - 1;
    EXPECT_FALSE(ShowHub().fatiguePanel->ActiveSelf());

    abilities->avgLevel = MainUI::FatigueLevelFrom;
    // Zero fatigue is a case of its own: the panel and its empty bar stay visible while the
    // percent text is switched off, so no "0%" is drawn.
    role_->Fatigue = 0;
    MainUI& hub = ShowHub();
    EXPECT_TRUE(hub.fatiguePanel->ActiveSelf());
    EXPECT_FALSE(hub.fatigueText->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(hub.fatigueProgress->FillAmount(), 0);

    // Fatigue is counted in tenths, so 4 gives "40%" and a fill of 0.4. The widgets are read
    // through the reference taken earlier, as a further showing reuses the same screen object.
    role_->Fatigue = 4;
    ShowHub();
    EXPECT_EQ(hub.fatigueText->GetText(), "40%");
    EXPECT_FLOAT_EQ(hub.fatigueProgress->FillAmount(), 0.4f);
    // At 4 the press yields a tip instead of the recovery screen, which fixes the lower side of
    // the limit of five.
    Click("MainUI/fatiguePanel/fatigueBtn");
    EXPECT_EQ(Tips().size(), 1u);

    // There is no new showing between this write and the press, so the button has to read the
    // fatigue when it is pressed and not a value kept from drawing.
    role_->Fatigue = 5;
    Click("MainUI/fatiguePanel/fatigueBtn");
    EXPECT_EQ(RecoverPage(), RecoverUIType::Fatigue);

    summary_->duty = EnumValue(PlayerDuty::BATTER);
    EXPECT_FALSE(ShowHub().fatiguePanel->ActiveSelf()) << "a batter never";
    GameLogic::Substitute<IAbilityManager>(nullptr);
}

// The fixture's role starts as a batter with a single role id, which is why the first block checks
// the batter's piece and the hidden switch without any setup.
TEST_F(HubTest, EquipmentByDutyAndTheSwitchWithMoreThanOneRoleShowsRoleSelection) {
    MainUI& hub = ShowHub();
    EXPECT_TRUE(hub.batterArmor->Object().ActiveSelf());
    EXPECT_FALSE(hub.pitcherArmor->Object().ActiveSelf());
    EXPECT_FALSE(hub.switchRoleBtn->Object().ActiveSelf()) << "one role";
    summary_->duty = EnumValue(PlayerDuty::PITCHER);
    ShowHub();
    EXPECT_TRUE(hub.pitcherArmor->Object().ActiveSelf());
    EXPECT_FALSE(hub.batterArmor->Object().ActiveSelf());
    // These three pieces belong to both duties, so changing to pitcher swaps the bat slot for the
    // ball slot and leaves them in view.
    for (MainEquipItem* armor : {hub.armor1, hub.armor2, hub.armor3})
        EXPECT_TRUE(armor->Object().ActiveSelf());

    // Two ids are what brings the switch button up. It is drawn on showing, hence the ShowHub
    // before the press.
    Manager().GameData->roleIds = {7, 8};
    Testing::ScopedFill<Testing::FakeManagerReset> reset{StatePorts::ManagerReset};  // role selection logs the role out
    ShowHub();
    ASSERT_TRUE(hub.switchRoleBtn->Object().ActiveSelf());
    Click("MainUI/role/switchRoleBtn");
    // Going to role selection has to close the navigation bar as well as the main screen, or the
    // old role's tabs would stay usable over the new choice.
    EXPECT_FALSE(IsOpen("MainUI"));
    EXPECT_FALSE(IsOpen("NavigationUI"));
    EXPECT_TRUE(IsOpen("SelectRoleUI"));
}

TEST_F(HubTest, EachButtonOpensItsScreenWithItsRecordOnce) {
    // An injury ending three days from today makes the treat button reachable and puts a 3 into
    // the remaining time. Energy 20 lies below the add button's limit, so that button can be
    // pressed too.
    summary_->SetInjuryed(role_->today.AddDays(3));
    role_->energy = 20;
    MainUI& hub = ShowHub();
    EXPECT_EQ(hub.injuredTimeText->GetText().find('3') != std::string::npos, true);
    EXPECT_FALSE(hub.healthText->Object().ActiveSelf());
    struct Case {
        const char* path;
        const char* screen;
        RecoverUIType page;
    };
    // Three of the buttons share RecoverUI and differ in the page they ask for, so those rows are
    // checked by page. The rows with an empty page are checked by the name of the open screen.
    for (const Case& c : {Case{"role/energy/powerAddButton", "RecoverUI", RecoverUIType::Energy},
                          Case{"role/stateBtn", "RecoverUI", RecoverUIType::Status},
                          Case{"role/injuredBtn/injuryTreatBtn", "RecoverUI", RecoverUIType::Injury},
                          Case{"topBar/sponsorBtn", "SponsorUI", {}},
                          Case{"topBar/achvBtn", "AchvUI", {}}, Case{"topBar/shopBtn", "ShopUI", {}},
                          Case{"topBar/day7Btn", "Day7PrivilegeUI", {}}}) {
        Button& button = *driver_.Find(std::string("MainUI/") + c.path)->GetComponent<Button>();
        // The event is raised twice with no frame between, so both taps reach the handler before
        // the engine has moved on. The frame comes after them and before the screen is checked.
        button.onClick.Raise();
        button.onClick.Raise();  // a double tap
        engine_.Frame();
        if (c.page != RecoverUIType::None)
            EXPECT_EQ(RecoverPage(), c.page) << c.path;
        else
            EXPECT_TRUE(IsOpen(c.screen)) << c.path;
        // Each screen is hidden before the next row, otherwise a RecoverUI left open by one row
        // could satisfy or disturb the check of another.
        controller_.HidePanel(c.screen);
    }

    Click("MainUI/role/viewAbilityBtn");
    EXPECT_TRUE(IsOpen("MyAbilityUI"));
    controller_.HidePanel("MyAbilityUI");

    Click("MainUI/topBar/luckyBtn");
    ASSERT_TRUE(IsOpen("LuckyBallUI"));
    // Opened from the hub the lucky ball stands alone: it neither asks for a next popup nor
    // carries a callback to run.
    EXPECT_FALSE(controller_.GetPanel<LuckyBallUI>()->Properties()->needPopNext);
    EXPECT_FALSE(controller_.GetPanel<LuckyBallUI>()->Properties()->callback);
    controller_.HidePanel("LuckyBallUI");
    // A cheerleader with two rounds left sends the same button to LuckyBallWorkingUI, where
    // without one it opened LuckyBallUI.
    role_->cheerleaderData.SetCheerId(20);
    role_->cheerleaderData.LeftRounds = 2;
    ShowHub();
    Click("MainUI/topBar/luckyBtn");
    EXPECT_TRUE(IsOpen("LuckyBallWorkingUI"));

    // Counts the log entries that mention the mail button. The log is shared by the whole process
    // and may already hold some, so the test compares the count before and after the press.
    auto mailCrumbs = [] {
        const auto crumbs = CrashLogManager::Instance().LogList();
        return std::count_if(crumbs.begin(), crumbs.end(), [](const std::string& c) { return c.find("mailBtn") != std::string::npos; });
    };
    const auto before = mailCrumbs();
    Click("MainUI/topBar/mailBtn");
    auto* mailbox = controller_.GetPanel<EmailUI>();
    ASSERT_TRUE(mailbox != nullptr && mailbox->Object().ActiveSelf());
    // The mailbox opened from here has to fetch its mail itself, which is what this flag in its
    // record asks for.
    EXPECT_TRUE(mailbox->properties->needSendRequest);
    // One press leaves two entries naming the button, so dropping or doubling either of them
    // changes this difference.
    EXPECT_EQ(mailCrumbs() - before, 2);
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(HubTest, EveryScreenTheHubOpensIsInTheGamesRegistrationAndItsButtonIsLive) {
    MainUI& hub = ShowHub();
    // These screens are listed by hand and joined with the hub's own button table below, so a
    // screen the hub can open by another way is covered as well.
    std::vector<std::string> targets = {"CalendarUI", "MatchCdUI", "DraftSignUI", "RandomChooseUI", "PersonalUI",
                                        "TrainUI", "ClubUI", "HonorUI", "BatUpgradeUI", "PitchBallUpgradeUI",
                                        "EquipUpgradeUI", "LuckyBallWorkingUI", "SelectRoleUI", "RetireUI"};
    for (const auto& [button, target] : hub.ButtonTargets())
        targets.push_back(target);
    // std::unique drops equal neighbours and nothing else, so the list must be sorted first. A
    // screen named by both sources is then tried, and reported, once.
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());

    // The game as it ships: its own registration and its own templates, no recorder's.
    Platform::AppPaths::SetResourcesDir(Platform::AppPaths::SourceDir() / "resources");
    Testing::RegisterGameScreenTypes();
    // The missing names are collected and compared with an empty list, so a failure prints every
    // absent screen at once and not just the first.
    std::vector<std::string> missing;
    for (const std::string& target : targets)
        if (!UIController::CanOpen(target))
            missing.push_back(target);
    EXPECT_EQ(missing, std::vector<std::string>{});

    // The earlier showing ran before the game's registration was in place, so the hub is shown
    // again before its buttons are judged.
    ShowHub();
    for (const auto& [button, target] : hub.ButtonTargets()) {
        // The table gives a button's bare name and not its path, so the node is searched for
        // through the whole screen. The assertion after it guards the dereference.
        const Platform::GameObject* node = FindNamed(hub.Object(), button);
        ASSERT_NE(node, nullptr) << button;
        EXPECT_TRUE(node->GetComponent<Button>()->interactable) << button;
    }
}

// Two cases are told apart: losing the role while the screen is open must pass silently, but
// showing the screen without a role must log one error.
TEST_F(HubTest, WithNoRoleTheScreenNamesItselfDrawsNothingAndItsRefreshesDoNothing) {
    MainUI& hub = ShowHub();
    const std::string name = hub.roleNameText->GetText();
    Manager().RoleData = nullptr;
    Manager().RoleMiniData = nullptr;
    ActionManager::Main::RefreshMainUI.Raise();
    ActionManager::Main::RefreshMainMessage.Raise();
    EXPECT_EQ(NewErrors(), 0u);

    // The text is blanked by hand so that anything found in it after the showing could have come
    // from nowhere but drawing. The error expected below must carry the screen's name.
    hub.roleNameText->SetText({});
    controller_.HidePanel<MainUI>();
    controller_.ShowPanel<MainUI>();
    engine_.Frame();
    EXPECT_EQ(NewErrors(), 1u);
    EXPECT_NE(Platform::EngineLog::RecentLines().back().find("MainUI"), std::string::npos);
    EXPECT_TRUE(hub.roleNameText->GetText().empty());
    EXPECT_FALSE(hub.nextBtn->interactable);
    // Shows that the name was drawn while there was a role. Without this the empty text above
    // would prove nothing.
    EXPECT_FALSE(name.empty());
}

// Showings and hidings must not add listeners: after three showings of one screen object each
// event still has a single subscriber, so one raise plays one animation.
TEST_F(HubTest, TheClubAndLeagueAnimationsPlayOncePerScreenAndAGoneScreenLeavesThePortEmpty) {
    MainUI& hub = ShowHub();
    ShowHub();
    controller_.HidePanel<MainUI>();
    ShowHub();
    EXPECT_EQ(ActionManager::Main::PlayNewClubAnim.Count(), 1u);
    EXPECT_EQ(ActionManager::Main::RefreshMainUI.Count(), 1u);

    // The name is cleared the moment the event is raised, the logo stands at its peak scale 0.1 s
    // later, and after 1.6 s in all the scale is back to 1 and the club's full name is written
    // again.
    ActionManager::Main::PlayNewClubAnim.Raise();
    EXPECT_TRUE(hub.teamNameText->GetText().empty());
    driver_.Advance(0.1);
    EXPECT_NEAR(RectOf(hub.teamLogo->Object()).LocalScale().x, MainUI::PulseScale, 1e-3);
    driver_.Advance(1.5);
    EXPECT_FLOAT_EQ(RectOf(hub.teamLogo->Object()).LocalScale().x, 1);
    EXPECT_EQ(hub.teamNameText->GetText(), ConfigManger::Instance().GetConfTeamByCode(ConfTeamEnum::NYY)->FullName);

    ActionManager::Main::PlayNewLeagueAnim.Raise();
    driver_.Advance(0.1);
    EXPECT_NEAR(RectOf(hub.currentLeagueImage->Object()).LocalScale().x, MainUI::PulseScale, 1e-3);
    // This showing comes in the middle of the pulse. It has to stop the animation and restore the
    // scale, or the image would stay enlarged.
    ShowHub();
    EXPECT_FLOAT_EQ(RectOf(hub.currentLeagueImage->Object()).LocalScale().x, 1) << "a new showing clears it";

    ASSERT_TRUE(MainUI::ShownClubRect().has_value());
    EXPECT_GT(MainUI::ShownClubRect()->width, 0);
    // ShownClubRect is static and so outlives the screen. After the destroyed object is gone with
    // the next frame it must answer with nothing instead of a rectangle from a dead screen, and
    // the event must have lost its listener.
    engine_.ActiveScene().Destroy(hub.Object());
    engine_.Frame();
    EXPECT_EQ(MainUI::ShownClubRect(), std::nullopt);
    EXPECT_EQ(ActionManager::Main::PlayNewClubAnim.Count(), 0u);
    // Raising the event with nobody listening must do no harm, so there is nothing to compare
    // afterwards.
    ActionManager::Main::PlayNewClubAnim.Raise();
}

// The ticker starts over on every showing: a message wider than its strip scrolls in from the
// right edge to past the left one and again; a narrower one stands at the strip's start.
TEST_F(HubTest, EachShowingRestartsTheTickerWhichScrollsAWideMessageEndlesslyAndRestsANarrowOne) {
    MainUI& hub = ShowHub();
    ASSERT_NE(hub.anim, nullptr);
    ASSERT_NE(hub.anim->message, nullptr);
    Platform::UI::RectTransform& message = *hub.anim->message;
    auto* label = message.Object().GetComponent<Platform::UI::Text>();
    ASSERT_NE(label, nullptr);
    // Without its key the label keeps the texts written here on every showing.
    message.Object().GetComponent<I18n::LocalText>()->i18nKeyStr = I18nTexts::BlankText;
    const auto x = [&] { return message.AnchoredPosition().x; };
    // The text is written before the screen is hidden and shown again, because it is the showing
    // that measures the message and decides between scrolling and resting.
    const auto reshow = [&](const std::string& text) {
        label->SetText(text);
        controller_.HidePanel<MainUI>();
        ShowHub();
    };

    std::string wide;
    // The sentence has 27 characters with its final space, so the loop stops after six rounds at
    // 162 characters.
    while (wide.size() < 150)
        wide += "The pennant race tightens. ";
    reshow(wide);
    const float width = message.Size().x;
    ASSERT_GT(width, MainUIAnim::MESSAGE_MIN_WIDTH);
    const float start = MainUIAnim::MESSAGE_MIN_WIDTH;
    // A run takes 0.4 s a character but at least 5 s, which makes 64.8 s for the 162 characters
    // here. The floor matters below 13 characters.
    const float seconds = std::max(5.0f, 0.4f * static_cast<float>(wide.size()));
    // The message travels from x = start, the strip's right edge, to x = -width, where its tail
    // has left on the left side. The distance is therefore the strip plus the whole message.
    const float speed = (start + width) / seconds;
    // Allows for 0.05 s of movement, since the frames run while showing the hub already move the
    // message a little.
    const float slack = speed * 0.05f;
    EXPECT_NEAR(x(), start, slack) << "it enters from the strip's right edge";
    driver_.Advance(seconds / 2);
    EXPECT_NEAR(x(), start - speed * seconds / 2, slack) << "linearly";
    // Half a run and three quarters of one make one and a quarter, so the message is a quarter
    // into its second pass. A ticker that stopped at the end would stand at -width.
    driver_.Advance(seconds * 3 / 4);
    EXPECT_NEAR(x(), start - speed * seconds / 4, slack) << "past the end it begins again from the right";
    reshow(wide);
    EXPECT_NEAR(x(), start, slack) << "a new showing starts it over";

    reshow("Rain delay");
    ASSERT_LT(message.Size().x, MainUIAnim::MESSAGE_MIN_WIDTH);
    EXPECT_FLOAT_EQ(x(), 0);
    // Waits for the full time of the long message, long enough for a leftover run to show itself
    // in the position.
    driver_.Advance(seconds);
    EXPECT_FLOAT_EQ(x(), 0) << "the wide message's run was stopped, not left to move the narrow one";
}

TEST_F(HubTest, TheBatOpensItsUpgradeFromTheSecondLeagueAndOtherPiecesTheirOwnWithTheirLevel) {
    auto equipment = std::make_shared<Testing::FakeEquipManager>();
    GameLogic::Substitute<IEquipManager>(equipment);
    Testing::ScopedFill<Testing::FakeItemManager> items{StatePorts::ItemMgr};  // the upgrade screens' stock
    // The first league is the locked case: the press must give a tip and leave the upgrade closed.
    // One league higher the same press opens it.
    summary_->leagueLevel = ConfMatchEnum::CLB;
    MainUI& hub = ShowHub();
    ASSERT_EQ(hub.batterArmor->ArmorType(), ConfArmorEnum::BAT);
    EXPECT_TRUE(hub.batterArmor->btn->interactable) << "the tip needs no screen";
    Click("MainUI/armors/batterArmor");
    EXPECT_FALSE(IsOpen("BatUpgradeUI"));
    EXPECT_EQ(Tips().size(), 1u);

    summary_->leagueLevel = ConfMatchEnum::MiPB;
    ShowHub();
    Click("MainUI/armors/batterArmor");
    EXPECT_TRUE(IsOpen("BatUpgradeUI"));
    controller_.HidePanel("BatUpgradeUI");
    Click("MainUI/armors/armor2");
    ASSERT_TRUE(IsOpen("EquipUpgradeUI"));
    const auto* screen = controller_.GetPanel<EquipUpgradeUI>();
    ASSERT_NE(screen, nullptr);
    // The second common slot is the glove, and the level handed to the upgrade screen is the 0
    // that the equipment double reports.
    EXPECT_EQ(screen->properties->ArmorId, ConfArmorEnum::GLOVE);
    EXPECT_EQ(screen->properties->Level, 0);

    controller_.HidePanel("EquipUpgradeUI");
    summary_->duty = EnumValue(PlayerDuty::PITCHER);
    summary_->leagueLevel = ConfMatchEnum::CLB;
    ShowHub();
    Click("MainUI/armors/pitcherArmor");
    EXPECT_FALSE(IsOpen("PitchBallUpgradeUI"));
    // Tips add up over the test: one came from the bat and this second one from the pitcher's
    // ball, which is held back in the first league in the same way.
    EXPECT_EQ(Tips().size(), 2u);
    summary_->leagueLevel = ConfMatchEnum::MiPB;
    ShowHub();
    Click("MainUI/armors/pitcherArmor");
    EXPECT_TRUE(IsOpen("PitchBallUpgradeUI"));
    GameLogic::Substitute<IEquipManager>(nullptr);
}

// A pitcher sees the pitch-type strip, a batter its three bats, each locked below the second league.
TEST_F(HubTest, TheEquipmentRowShowsThePitchStripToPitchersAndTheBatsToBatters) {
    auto equipment = std::make_shared<Testing::FakeEquipManager>();
    GameLogic::Substitute<IEquipManager>(equipment);
    Testing::ScopedFill<Testing::FakeItemManager> items{StatePorts::ItemMgr};
    summary_->leagueLevel = ConfMatchEnum::CLB;
    MainUI& hub = ShowHub();
    ASSERT_TRUE(hub.batEquips->ActiveSelf());
    EXPECT_FALSE(hub.pitchBallItem->Object().ActiveSelf());
    std::vector<ConfArmorEnum> kinds;
    // The bats are visited in the order in which the comparison below lists their kinds, so two
    // swapped kinds in the template would fail it.
    for (const char* bat : {"batSpeed", "batHeavy", "batControl"}) {
        const EquipItem* item = FindNamed(*hub.batEquips, bat)->GetComponent<EquipItem>();
        kinds.push_back(item->ArmorId());
        EXPECT_TRUE(item->lockBatPanel->Object().ActiveSelf()) << bat << " is locked in the first league";
    }
    EXPECT_EQ(kinds, (std::vector<ConfArmorEnum>{ConfArmorEnum::BAT_SPEED, ConfArmorEnum::BAT_HEAVY, ConfArmorEnum::BAT_CONTROL}));
    Click("MainUI/armors/batEquips/batHeavy/lockBatPanel");
    EXPECT_EQ(Tips().size(), 1u) << "the higher-league tip";

    summary_->leagueLevel = ConfMatchEnum::MiPB;
    ShowHub();
    // From the second league on the press goes to the normal panel, where in the first it went to
    // the lock panel and ended in a tip.
    Click("MainUI/armors/batEquips/batHeavy/normalPanel");
    EXPECT_TRUE(IsOpen("BatUpgradeUI"));
    controller_.HidePanel("BatUpgradeUI");
    // Moves the mark that NewErrors counts from, so the errors from opening the upgrade do not
    // fail the count taken after the pitcher's showing.
    errors_ = Platform::EngineLog::ErrorCount();  // the double's level 0 has no cost row

    summary_->duty = EnumValue(PlayerDuty::PITCHER);
    ShowHub();
    EXPECT_FALSE(hub.batEquips->ActiveSelf());
    ASSERT_TRUE(hub.pitchBallItem->Object().ActiveSelf());
    EXPECT_FALSE(hub.pitchBallItem->lockPanel->ActiveSelf());
    EXPECT_EQ(NewErrors(), 0u);
    Click("MainUI/armors/pitchBallItem");
    EXPECT_TRUE(IsOpen("PitchBallUpgradeUI"));
    GameLogic::Substitute<IEquipManager>(nullptr);
}

TEST_F(HubTest, ADutyWithoutRadarRowsIsAnErrorNamingTheTable) {
    // The unknown duty has the value 0, which is why the log line is searched for "duty 0". Table
    // and duty must stand in the same line, so two unrelated errors cannot pass for this one.
    summary_->duty = EnumValue(PlayerDuty::UNKNOWN);
    ShowHub();
    EXPECT_EQ(NewErrors(), 1u);
    const auto lines = Platform::EngineLog::RecentLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("ConfHexagon") != std::string::npos && line.find("duty 0") != std::string::npos;
    }));
}

TEST_F(HubTest, AClubWithoutItsRowShowsAPlaceholderNamingTheTableAndKey) {
    summary_->clubId = 999;
    MainUI& hub = ShowHub();
    EXPECT_FALSE(hub.teamNameText->GetText().empty());
    // At least one error, because the test does not fix how often a showing looks the club up.
    // What counts is that a line names both the table and the key 999, and that the name is not
    // left blank.
    EXPECT_GE(NewErrors(), 1u);
    const auto lines = Platform::EngineLog::RecentLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("ConfTeam") != std::string::npos && l.find("999") != std::string::npos;
    }));
}

// A league's playoff that only tells how far the role's club went: no pairing is left to play.
class DecidedPlayoff : public PlayoffMatch {
public:
    // The round is handed in by the test and the state is set to playing, so the playoff counts as
    // under way although it holds no game for the club.
    explicit DecidedPlayoff(int eliminatedRound) : PlayoffMatch(ConfMatchEnum::MPB, static_cast<int>(MatchStage::PLAYOFF), 0) {
        EliminatedRound = eliminatedRound;
        state = MatchScheduleState::PLAYING;
    }
    // These steps stay empty because the test draws the playoff and plays no game of it.
    void DoBattle(MatchSchedule&) override {}
    void UpdatePlayoffBattleResult(MatchSchedule&, const std::vector<TeamVs>&) override {}
    void UpdateAfterClutch(int, ConfTeamEnum, int, ConfTeamEnum, int) override {}
};

TEST_F(HubTest, InTheLeaguesPlayoffTheCompetitionLogoTellsHowFarTheClubWentWithoutANextGame) {
    const int mpb = EnumValue(ConfMatchEnum::MPB);
    // The round decides the logo: -1 means not eliminated, 0 means the club never got into the
    // playoffs, and a positive number such as 2 names the round in which it went out.
    for (auto [eliminated, logo] : {std::pair{-1, IconUtil::GetNextLogoPlayoffs(mpb).name},
                                    std::pair{0, IconUtil::GetNextLogoOutOfPlayoffs(mpb).name},
                                    std::pair{2, IconUtil::GetNextPlayoffElimination(mpb, 2).name}}) {
        // Replaces the whole season list, so the playoff of the previous row cannot influence the
        // next one.
        role_->matchData().seasons[ConfMatchEnum::MPB] = {std::make_shared<DecidedPlayoff>(eliminated)};
        MainUI& hub = ShowHub();
        EXPECT_TRUE(hub.noMatchBg->ActiveSelf()) << eliminated;
        EXPECT_FALSE(hub.teamPanel->ActiveSelf()) << eliminated;
        ASSERT_TRUE(hub.currnetMatchLogo->Object().ActiveSelf()) << eliminated;
        EXPECT_EQ(hub.currnetMatchLogo->sprite, logo) << eliminated;
    }
    role_->matchData().seasons[ConfMatchEnum::MPB].clear();
    EXPECT_FALSE(ShowHub().currnetMatchLogo->Object().ActiveSelf()) << "no game and no playoff";
}

}  // namespace
}  // namespace Pellagon::HubTests
