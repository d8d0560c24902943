/*
 * Plays the game's screens headless by their buttons: it makes a role, starts rounds from the main
 * screen, answers the screens that follow, and trains, upgrades and claims between rounds. A
 * typical step finds a widget, presses it through PressNode, runs frames so that the screens
 * react, and compares the game's state with a rule. Steps that can fail return false or nullopt
 * with the Fault filled in. Choices are drawn through the caller's pick, so their number and order
 * are part of a seeded career. After PlayRound, AnswerChain brings the hub back.
 */
#include "HubPlayer.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "DriverTexts.h"
#include "career/GameLogic.h"
#include "career/IRoundManager.h"
#include "career/popups/RoundController.h"
#include "career/RoundPressWorker.h"
#include "ui/screens/career/ability/AllotExpUI.h"
#include "ui/screens/career/ability/rows/AddAbilityExpItem.h"
#include "ui/screens/career/achv/AchvItem.h"
#include "ui/screens/career/achv/AchvListView.h"
#include "ui/screens/career/achv/AchvPointRewardItem.h"
#include "ui/screens/career/achv/AchvRewardScrollView.h"
#include "ui/screens/career/achv/AchvUI.h"
#include "ui/screens/career/contract/ContractUI.h"
#include "ui/screens/career/day7/Day7PrivilegeRewardItem.h"
#include "ui/screens/career/day7/Day7PrivilegeUI.h"
#include "foundation/config/records/ConfAchv.h"
#include "state/GameData.h"
#include "career/IAchvManager.h"
#include "ui/screens/career/train/TrainPersonalUI.h"
#include "ui/screens/career/train/TrainCourseDoubleUI.h"
#include "ui/screens/career/train/TrainCourseListView.h"
#include "ui/screens/career/train/TrainCourseUI.h"
#include "ui/screens/career/train/TrainUI.h"
#include "ui/screens/career/train/rows/PersonalTrainItem.h"
#include "ui/screens/career/train/rows/PersonlTrainSelectItem.h"
#include "ui/screens/career/train/rows/TalentAddPointItem.h"
#include "ui/screens/career/train/TrainCourseFinishUI.h"
#include "standins/ShownTips.h"
#include "standins/StandInResources.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/startup/LoadManager.h"
#include "foundation/startup/UpdateManager.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITemplates.h"
#include "career/IEquipManager.h"
#include "foundation/util/TimeUtils.h"
#include "services/ads/AdManager.h"
#include "career/IItemManager.h"
#include "ui/UIPorts.h"
#include "ui/shell/widgets/VideoBtn.h"
#include "state/DataManager.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "devtools/DevToolsScreens.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/career/recover/MatchCdUI.h"
#include "ui/screens/career/recover/RecoverUI.h"
#include "ui/screens/events/playoff/CLBPlayoffSpiderUI.h"
#include "ui/screens/events/season/CalendarUI.h"
#include "ui/screens/events/playoff/MPBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/MiPBPlayoffSpiderUI.h"
#include "ui/screens/events/playoff/PlayoffPlayerUI.h"
#include "ui/screens/flow/boxscore/LRegularResultUI.h"
#include "ui/screens/flow/hub/MainUI.h"
#include "ui/screens/flow/hub/NavigationUI.h"
#include "ui/screens/events/allstar/AllStarPlayerUI.h"
#include "ui/screens/events/allstar/AllStarUI.h"
#include "ui/screens/events/allstar/HomeRunUI.h"
#include "ui/screens/flow/season/LPlayoffRoundResultUI.h"
#include "ui/screens/flow/season/LRegularEndCLBUI.h"
#include "ui/screens/flow/season/LRegularEndMPBUI.h"
#include "ui/screens/flow/season/LRegularEndMiPBUI.h"
#include "ui/screens/flow/season/LRegularRoundRankUI.h"
#include "ui/screens/flow/season/LRegularRoundResultUI.h"
#include "ui/screens/flow/season/MvpUI.h"
#include "ui/screens/flow/season/SeasonEndPersonalUI.h"
#include "ui/screens/flow/season/SeasonEndTeamUI.h"
#include "ui/screens/events/season/ClubTargetUI.h"
#include "ui/screens/events/season/ClutchBallUI.h"
#include "ui/screens/events/season/HOFUI.h"
#include "ui/screens/events/season/CoachEvalUI.h"
#include "ui/screens/events/season/HonorGetUI.h"
#include "ui/screens/flow/season/OpeningDayRewardUI.h"
#include "ui/screens/flow/season/OpeningDayUI.h"
#include "ui/screens/flow/windows/ObtainItemsUI.h"
#include "ui/screens/flow/windows/SecondaryConfirmUI.h"
#include "ui/screens/flow/windows/TipsUI.h"
#include "ui/screens/career/create/CreateUI.h"
#include "ui/screens/career/equip/BatUpgradeUI.h"
#include "ui/screens/career/equip/EquipUpgradeUI.h"
#include "ui/screens/career/equip/PitchBallUpgradeUI.h"
#include "ui/screens/career/draft/DraftSignUI.h"
#include "ui/screens/career/event/RandomChooseUI.h"
#include "ui/screens/career/draft/DraftTeamSelectUI.h"
#include "ui/screens/career/draft/DraftUI.h"
#include "ui/screens/events/national/CBCResultUI.h"
#include "ui/screens/events/national/MPBInviteUI.h"
#include "ui/screens/events/national/NationalInviteUI.h"
#include "ui/screens/events/national/WBCResultUI.h"
#include "ui/screens/flow/hub/ReviewRateUI.h"
#include "ui/screens/flow/startup/LoadingUI.h"
#include "ui/screens/flow/startup/SelectPosForBatterUI.h"
#include "ui/screens/flow/startup/TeamSelectUI.h"
#include "ui/screens/flow/startup/WelcomeUI.h"
#include "ui/shell/UIController.h"
#include "ui/shell/frame/PanelUILayer.h"
#include "ui/shell/frame/UIFrame.h"
#include "ui/shell/frame/UISettings.h"
#include "ui/shell/frame/WindowUILayer.h"

namespace Pellagon::CareerRun {
namespace {

using namespace Pellagon::Testing;

// Nobody sees the headless frame: a small one of the reference shape keeps the frames cheap that
// run while a round plays on its worker.
constexpr int HeadlessWidth = 72;
constexpr int HeadlessHeight = 144;

// Expands a list of screen types into their ids, in the order written. That order matters to
// WaitingScreen, which reports the first open one.
template <class... Screens>
std::vector<std::string> IdsOf() {
    return {UIController::ScreenIdOf<Screens>()...};
}

// Where a widget is now, from its screen's root: the guide lifts the next button above its cover.
std::string PathFrom(const Platform::GameObject& widget, const Platform::GameObject& root) {
    std::string path = widget.Name();
    // Climbs from the widget and puts each parent's name in front: a button "okBtn" in "panel"
    // under a root named "Screen" gives "Screen/panel/okBtn". The root is left out of the loop and
    // added once at the end. The path is built anew for a press because a widget may have been
    // moved to another parent since.
    for (const Platform::GameObject* node = widget.Parent(); node != nullptr && node != &root; node = node->Parent())
        path = node->Name() + "/" + path;
    return root.Name() + "/" + path;
}

// Whether the widget lies wholly inside the view, as the finger sees it, across and down.
bool InView(const Platform::GameObject& widget, const Platform::GameObject& view) {
    // Allows for float rounding when a row lies exactly on the view's edge; without it such a row
    // could be taken for cut off.
    constexpr float Slack = 0.01f;
    const auto inner = Platform::UI::RectOf(const_cast<Platform::GameObject&>(widget)).WorldCorners();
    const auto outer = Platform::UI::RectOf(const_cast<Platform::GameObject&>(view)).WorldCorners();
    // Works on one axis at a time, with a getter for x or y. The lowest and highest of all four
    // corners are taken, so the order of the corners does not matter, nor does a turned or
    // mirrored widget.
    auto within = [&](auto coordinate) {
        auto low = [&](const auto& c) { return std::min({coordinate(c[0]), coordinate(c[1]), coordinate(c[2]), coordinate(c[3])}); };
        auto high = [&](const auto& c) { return std::max({coordinate(c[0]), coordinate(c[1]), coordinate(c[2]), coordinate(c[3])}); };
        return low(inner) >= low(outer) - Slack && high(inner) <= high(outer) + Slack;
    };
    return within([](const auto& corner) { return corner.x; }) && within([](const auto& corner) { return corner.y; });
}

// The number a counter shows, its separators skipped.
int ShownNumber(const std::string& text) {
    int value = 0;
    // "1,250" gives 1250. A text with no digit gives 0, and a sign is skipped like a separator.
    for (char c : text)
        if (c >= '0' && c <= '9')
            value = value * 10 + (c - '0');
    return value;
}

template <class Screen>
std::string PathOf(std::string_view widget) {
    return UIController::ScreenIdOf<Screen>() + "/" + std::string(widget);
}

}  // namespace

// One player serves the process, made on the first call with that call's engine; later calls
// return it whatever engine they pass. Careers played one after another therefore share its
// screens and fields, which is why CreateRole resets what belongs to one career.
HubPlayer& HubPlayer::On(Platform::Engine& engine) {
    static std::unique_ptr<HubPlayer> hub(new HubPlayer(engine));
    return *hub;
}

// The stand-in templates are found in a folder of links, with the game's configuration and texts.
HubPlayer::HubPlayer(Platform::Engine& engine)
    : engine_(engine),
      resources_(LinkStandInResources(std::filesystem::temp_directory_path() /
                                      fmt::format("pellagon-career-screens-{}", ::getpid()))),
      ui_(engine, Platform::UI::UISystem::Options{.width = HeadlessWidth, .height = HeadlessHeight}),
      driver_(engine, ui_) {
    // The folder is set before anything is loaded, and the cache emptied after it, so that
    // templates read earlier from another folder are not used again.
    Platform::AppPaths::SetResourcesDir(resources_);
    Platform::UI::UITemplates::ClearCache();
    RegisterScreenTypes();
    RegisterDevToolsScreenTypes();  // as the game registers them
    // The videos play through the game's ad flow over the ads SDK's stand-in, their errors as tips.
    LoadManager& start = engine.ActiveScene().CreateObject("start").AddComponent<LoadManager>();
    // Disabled before the first frame runs: the object is made for the reward video events hooked
    // on the next line.
    start.SetEnabled(false);
    start.HookRewardVideoEvents();
    // The once-a-second event the cool-down screen counts down on, as the game raises it.
    engine.ActiveScene().CreateObject("update").AddComponent<UpdateManager>();
    controller_ = &engine.ActiveScene().CreateObject("ui").AddComponent<UIController>();
    controller_->defaultUISettings = UIFramework::UISettings::Load();
    // One frame runs with the objects in place before the first screen is asked for.
    engine.Frame();
    // The screens AnswerChain waits for and answers. One that is missing here is not seen as
    // waiting, so the chain would run out its frames if that screen kept the hub from returning. A
    // new entry needs a branch in Answer, unless its button is "nextBtn" at the root. The reward
    // window and the confirmation come first because they lie over the others and have to be
    // closed before what is under them.
    chainScreens_ =
        IdsOf<ObtainItemsUI, SecondaryConfirmUI, CalendarUI, OpeningDayUI, ClutchBallUI, LRegular::LRegularResultUI, AllotExpUI, WBCResultUI, CBCResultUI,
              LRegularRoundResultUI, LPlayoffRoundResultUI, CLBPlayoffSpiderUI, MiPBPlayoffSpiderUI, MPBPlayoffSpiderUI,
              LRegularRoundRankUI, LRegularEndCLBUI, LRegularEndMiPBUI, LRegularEndMPBUI, SeasonEndTeamUI,
              SeasonEndPersonalUI, PlayoffPlayerUI, MvpUI, DraftTeamSelectUI, DraftUI, AllStarPlayerUI, HomeRunUI,
              AllStarUI, HOFUI, OpeningDayRewardUI, TrainCourseFinishUI, TrainCourseDoubleUI, HonorGetUI, ClubTargetUI,
              DraftSignUI, CoachEvalUI, RandomChooseUI, NationalInviteUI, MPBInviteUI>();
}

HubPlayer::~HubPlayer() {
    // The error_code form is used so that a folder that cannot be removed does not throw out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(resources_, ignored);
}

// Goes through the creation screens in the order the game shows them: country, look, name and
// duty, then the club, for a batter the position, then the welcome and the contract. Each screen
// is checked for entries before one is drawn, as pick needs a count above 0. Returns the id of the
// role then logged in, or nullopt with the fault of the step that failed.
std::optional<int> HubPlayer::CreateRole(const std::string& name, PlayerDuty duty, const Pick& pick, Fault& fault) {
    const std::string_view step = DriverTexts::CreatingRole;
    // The player outlives a career. Years and points left from the last one would make the first
    // target claim and the star total of this one look broken.
    claimedTargetYears_.clear();  // a new career
    claimedPoints_ = 0;
    controller_->CloseAll();
    controller_->ShowPanel<CreateUI>(std::make_shared<CreateUIProperties>(UIController::ScreenIdOf<LoadingUI>()));
    engine_.Frame();
    CreateUI* create = controller_->GetPanel<CreateUI>();
    if (create == nullptr || create->selectCountryItemList.empty() || create->selectPlayerItemList.empty()) {
        fault = {step, "role creation offers no country or no look"};
        return std::nullopt;
    }
    // Rows scrolled out of sight are tapped as a finger would after scrolling: on their own button.
    auto tapRow = [&](auto& rows) {
        // Counts the active rows at the front of the list and draws among them: with 5 rows of
        // which the first 3 are active, the draw is from 0 to 2. An inactive row ends the count.
        std::size_t shown = 0;
        while (shown < rows.size() && rows[shown]->Object().ActiveSelf())
            ++shown;
        rows[std::size_t(pick(int(shown)))]->button->Press();
    };
    tapRow(create->selectCountryItemList);
    tapRow(create->selectPlayerItemList);
    create->inputField->SetText(name);
    const std::string dutyRow = duty == PlayerDuty::PITCHER ? "pitcher" : "batter";
    if (!Press(PathOf<CreateUI>("dutyList/" + dutyRow + "/button"), step, fault) ||
        !Press(PathOf<CreateUI>("enterBtn"), step, fault))
        return std::nullopt;
    driver_.Advance(1);
    TeamSelectUI* clubs = controller_->GetPanel<TeamSelectUI>();
    if (clubs == nullptr || clubs->teamToggleDic.empty()) {
        fault = {step, "the club choice offers no club"};
        return std::nullopt;
    }
    // The club rows are named "team0", "team1" and so on, so a draw below their count names one
    // directly. The size of the toggle list has to match the rows for this to hold.
    const int club = pick(int(clubs->teamToggleDic.size()));
    if (!Press(PathOf<TeamSelectUI>("teamList/team" + std::to_string(club)), step, fault) ||
        !Press(PathOf<TeamSelectUI>("enterBtn"), step, fault))
        return std::nullopt;
    engine_.Frame();
    // A pitcher has no position to choose, and this step also uses no draw for him.
    if (duty == PlayerDuty::BATTER) {
        SelectPosForBatterUI* positions = controller_->GetPanel<SelectPosForBatterUI>();
        if (positions == nullptr || positions->posItems.empty()) {
            fault = {step, "the position choice offers no position"};
            return std::nullopt;
        }
        // The name is copied before the press, and the path goes to the "area" inside the row,
        // which is what takes the tap.
        const std::string row = positions->posItems[std::size_t(pick(int(positions->posItems.size())))]->Object().Name();
        if (!Press(PathOf<SelectPosForBatterUI>("field/" + row + "/area"), step, fault) ||
            !Press(PathOf<SelectPosForBatterUI>("confirmBtn"), step, fault))
            return std::nullopt;
    }
    // The close button comes up at kCloseShownAt on the screen's clock. The half second more keeps
    // the press from falling on the very moment it appears.
    driver_.Advance(WelcomeUI::kCloseShownAt + 0.5);
    if (!Press(PathOf<WelcomeUI>("closeBtn"), step, fault))
        return std::nullopt;
    engine_.Frame();
    if (!Press(PathOf<ContractUI>("paperPanel/okBtn"), step, fault))
        return std::nullopt;
    // The last check that the screens really made a role: presses that all went through still
    // count as a failure when no role is logged in.
    const auto summary = FastLink::RoleMiniData();
    if (!summary) {
        fault = {step, "no role is logged in after the welcome"};
        return std::nullopt;
    }
    return summary->roleId;
}

// Starts from nothing: all open screens are closed first, so one left from an earlier step cannot
// cover the hub. The main screen is reached through the navigation bar, and callers fetch MainUI
// after this and handle its absence themselves.
void HubPlayer::ShowMain() {
    controller_->CloseAll();
    controller_->ShowPanel<NavigationUI>(std::make_shared<NavigationUIProperties>());
    engine_.Frame();
}

// Windows as well as panels: the reward window and the confirmation sit over the chain. The frame's
// layers answer by id, so a question costs nothing however many widgets the screens hold.
const UIFramework::IUIScreenController* HubPlayer::Screen(const std::string& screenId) const {
    const UIFramework::UIFrame* frame = controller_->uiFrame;
    if (frame == nullptr)
        return nullptr;
    // Panels are asked first and windows after, so one question covers both layers. A null answer
    // means that neither layer holds the id.
    if (const UIFramework::IUIScreenController* panel = frame->PanelLayer()->GetScreen(screenId))
        return panel;
    return frame->WindowLayer()->GetScreen(screenId);
}

// A screen can be held by its layer and yet be hidden, so being found is not enough.
bool HubPlayer::IsOpen(const std::string& screenId) const {
    const UIFramework::IUIScreenController* screen = Screen(screenId);
    return screen != nullptr && screen->IsVisible();
}

Platform::GameObject* HubPlayer::Find(const std::string& path) const {
    // The part before the first '/' is taken as a screen id and the rest is looked up under that
    // screen's root; a path without '/' means the root itself. When no layer knows the screen, or
    // its object is destroyed, the whole path goes to the driver's own search.
    const std::size_t slash = path.find('/');
    const UIFramework::IUIScreenController* screen = Screen(path.substr(0, slash));
    if (screen == nullptr || screen->ScreenObject().IsDestroyed())
        return driver_.Find(path);
    Platform::GameObject& root = screen->ScreenObject();
    return slash == std::string::npos ? &root : root.Find(std::string_view(path).substr(slash + 1));
}

// Asks for the whole line of parents: a button that is itself active inside a hidden panel does
// not count as shown.
bool HubPlayer::IsShown(const std::string& path) const {
    const Platform::GameObject* node = Find(path);
    return node != nullptr && node->ActiveInHierarchy();
}

// The game explains a refused press by a tip, so the newest one goes into fault details. Empty
// when none was shown.
std::string HubPlayer::LastTip() const {
    const std::vector<std::string> shown = ShownTips(driver_);
    return shown.empty() ? std::string() : shown.back();
}

// With two listed screens open, the one nearer the front of the list is answered first and the
// other on a later pass. An empty text means that none is open.
std::string HubPlayer::WaitingScreen() const {
    for (const std::string& screen : chainScreens_)
        if (IsOpen(screen))
            return screen;
    return {};
}

// The store's review prompt comes by itself some frames after a promotion: a player closes it
// before pressing anything under it.
bool HubPlayer::Press(const std::string& path, std::string_view invariant, Fault& fault) {
    return PressNode(Find(path), path, invariant, fault);
}

// Rows of a list share their names: the row's own widget, pressed where it lies.
bool HubPlayer::PressWidget(const Platform::GameObject& widget, const Platform::GameObject& screen,
                            std::string_view invariant, Fault& fault) {
    return PressNode(const_cast<Platform::GameObject*>(&widget), PathFrom(widget, screen), invariant, fault);
}

// The common end of Press and PressWidget. A failed click becomes a fault with the caller's
// invariant and the click's own message, so the caller just passes false on.
bool HubPlayer::PressNode(Platform::GameObject* node, const std::string& path, std::string_view invariant, Fault& fault) {
    const std::string review = UIController::ScreenIdOf<ReviewRateUI>();
    // An open review prompt is closed before any other widget is pressed. Closing it is itself a
    // press that comes back through here; its path begins with the prompt's id, so the test fails
    // and the calls do not go round without end.
    if (path.rfind(review, 0) != 0 && IsOpen(review) && !Press(PathOf<ReviewRateUI>("Panel/closeBtn"), invariant, fault))
        return false;
    Platform::UI::UIDriver::Click click = driver_.ClickOn(node, path);
    if (!click.done)
        fault = {invariant, click.message};
    return click.done;
}

// Presses one of the armour pieces shown on the main screen and then the upgrade on the screen
// that opens. True when a level rose; false when there was nothing to upgrade or the level stayed,
// which is no error; nullopt when a press or a check failed and the fault is set.
std::optional<bool> HubPlayer::UpgradeEquipment(const Pick& pick, Fault& fault) {
    ShowMain();
    MainUI* hub = controller_->GetPanel<MainUI>();
    if (hub == nullptr) {
        fault = {DriverTexts::BetweenRounds, "the main screen does not open"};
        return std::nullopt;
    }
    if (!DismissReview(DriverTexts::BetweenRounds, fault))
        return std::nullopt;
    // The main screen holds slots for both duties and hides those that do not apply, so the draw
    // is made among the visible ones.
    std::vector<MainEquipItem*> shown;
    for (MainEquipItem* armor : {hub->armor1, hub->armor2, hub->armor3, hub->pitcherArmor, hub->batterArmor})
        if (armor->Object().ActiveInHierarchy())
            shown.push_back(armor);
    if (shown.empty())
        return false;
    MainEquipItem& armor = *shown[static_cast<std::size_t>(pick(static_cast<int>(shown.size())))];
    if (!Press(PathFrom(armor.Object(), hub->Object()), DriverTexts::BetweenRounds, fault))
        return std::nullopt;
    engine_.Frame();
    const std::string equipScreen = UIController::ScreenIdOf<EquipUpgradeUI>();
    const std::string ballScreen = UIController::ScreenIdOf<PitchBallUpgradeUI>();
    const std::string batScreen = UIController::ScreenIdOf<BatUpgradeUI>();
    // The piece pressed decides which of three screens opens, and the screen that is open tells
    // which kind to measure. The general screen is measured by the slot's own type and the ball
    // screen by BALL.
    if (IsOpen(equipScreen))
        return PressUpgrade(equipScreen, armor.ArmorType(), fault);
    if (IsOpen(ballScreen))
        return PressUpgrade(ballScreen, ConfArmorEnum::BALL, fault);
    if (!IsOpen(batScreen))
        return false;  // the higher-league tip
    // Bats come in several types with a level each. A row is pressed first to select its type, and
    // that same type is passed on, so the level compared is that of the bat upgraded.
    BatUpgradeUI& bats = *controller_->GetPanel<BatUpgradeUI>();
    UsedBatTypeItem& row = *bats.batTypeItems[static_cast<std::size_t>(pick(static_cast<int>(bats.batTypeItems.size())))];
    if (!DismissReview(DriverTexts::BetweenRounds, fault) ||
        !Press(PathFrom(row.Object(), bats.Object()), DriverTexts::BetweenRounds, fault))
        return std::nullopt;
    return PressUpgrade(batScreen, row.BatType(), fault);
}

// Compares the level before and after one press on an upgrade screen, then closes the screen.
// Returns whether the level rose, or nullopt with a fault.
std::optional<bool> HubPlayer::PressUpgrade(const std::string& screenId, ConfArmorEnum kind, Fault& fault) {
    IEquipManager& equipment = GameLogic::EquipMgr();
    const int before = equipment.GetEquipLevel(kind);
    // Presses the first of the two buttons that shows and leaves the other. With neither shown,
    // nothing is pressed, the level stays and the result is false.
    for (const char* button : {"upgradeBtn", "breakBtn"}) {
        const std::string path = screenId + "/panel/" + button;
        if (!IsShown(path))
            continue;
        if (!DismissReview(DriverTexts::BetweenRounds, fault) || !Press(path, DriverTexts::BetweenRounds, fault))
            return std::nullopt;
        break;
    }
    engine_.Frame();
    const int after = equipment.GetEquipLevel(kind);
    // From 4 the level may stay at 4 or become 5. A jump to 6, a fall to 3, or a 5 above the
    // kind's maximum is a fault. The maximum is checked only when the level moved.
    if (after != before && (after != before + 1 || after > ConfigManger::Instance().GetArmorMaxLevel(kind))) {
        fault = {DriverTexts::EquipmentLevel, fmt::format("{} went from {} to {}", EnumToString(kind), before, after)};
        return std::nullopt;
    }
    if (!DismissReview(DriverTexts::BetweenRounds, fault) ||
        !Press(screenId + "/panel/closeButton", DriverTexts::BetweenRounds, fault))
        return std::nullopt;
    return after > before;
}

// Presses the next button, gets past the recovery page if it opens, and runs frames until the
// round has handed its outcome back to the screen. Gives that outcome, or nullopt with a fault
// when a press fails or the bound runs out. The screens the round leaves open are for AnswerChain.
std::optional<GameState> HubPlayer::PlayRound(std::chrono::seconds bound, Fault& fault) {
    if (!IsOpen(UIController::ScreenIdOf<MainUI>()))
        ShowMain();
    MainUI* hub = controller_->GetPanel<MainUI>();
    if (hub == nullptr) {
        fault = {DriverTexts::BetweenRounds, "the main screen does not open"};
        return std::nullopt;
    }
    // A press with too little energy for the next game opens the recovery page instead of a round.
    for (bool recovered = false;; recovered = true) {
        // The first press may open the recovery page, which is settled below, and the loop then
        // presses once more. A second opening is a fault, so a recovery that gives too little
        // energy cannot keep the loop going.
        if (!Press(PathFrom(hub->nextBtn->Object(), hub->Object()), DriverTexts::BetweenRounds, fault))
            return std::nullopt;
        if (!IsOpen(UIController::ScreenIdOf<RecoverUI>()))
            break;
        if (recovered) {
            fault = {DriverTexts::BetweenRounds, fmt::format("energy {} is below the next game's cost after a video",
                                                             GameLogic::RoleMgr().GetEnergy())};
            return std::nullopt;
        }
        if (!WatchVideo(UIController::ScreenIdOf<RecoverUI>(), PathOf<RecoverUI>("panel/adBtn"), fault))
            return std::nullopt;
        // A refused video (ads off): the page's diamond offer, which tells when the role cannot pay.
        if (IsOpen(UIController::ScreenIdOf<RecoverUI>()) &&
            !Press(PathOf<RecoverUI>("panel/costBtn"), DriverTexts::BetweenRounds, fault))
            return std::nullopt;
    }
    // Wall time, as the round works on a real thread while the game's clock may stand still. It is
    // taken after the recovery, whose frames do not use up the round's bound.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // The screen is busy from the press to the hand-off, a frame after the round's worker ends.
    while (hub->isNexting && std::chrono::steady_clock::now() < deadline) {
        // Waits for the worker without spinning, up to the deadline. The frame after it lets the
        // main thread take the result and clear isNexting, so both are needed in each pass.
        RoundPressWorker::Instance().WaitUntilIdle(deadline);
        engine_.Frame();
    }
    // Looks at the flag and not at the time, so a round that finished just at the deadline still
    // counts.
    if (hub->isNexting) {
        fault = {DriverTexts::RoundTimeBound, fmt::format("no outcome after {} s", bound.count())};
        return std::nullopt;
    }
    // What the round posted runs on the frame after the hand-off.
    engine_.Frame();
    // A round whose worker never started published nothing.
    const GameState outcome = GameLogic::RoundMgr().NextResult();
    // None is turned into ERROR, the outcome that the RoundOutcome invariant forbids, so a round
    // that did nothing is not taken for a quiet one.
    return outcome == GameState::None ? GameState::ERROR : outcome;
}

// The reward counts as earned when the screen with the button closes. True means that the press
// was taken, not that the video paid out: after a refusal the screen is still open, and the caller
// has to look.
bool HubPlayer::WatchVideo(const std::string& screenId, const std::string& button, Fault& fault) {
    if (!Press(button, DriverTexts::BetweenRounds, fault))
        return false;
    WaitForReward([&] { return !IsOpen(screenId); });
    return true;
}

// The same for a widget in a list, with the caller's own sign that the reward has come, for
// screens that stay open afterwards. Here too true does not promise the reward.
bool HubPlayer::WatchVideoOn(const Platform::GameObject& button, const Platform::GameObject& screen,
                             const std::function<bool()>& earned, Fault& fault) {
    if (!PressWidget(button, screen, DriverTexts::BetweenRounds, fault))
        return false;
    WaitForReward(earned);
    return true;
}

void HubPlayer::WaitForReward(const std::function<bool()>& earned) {
    // Past the ads' tap guard too, so that the next video's press is taken.
    const int guardFrames = static_cast<int>(AdManager::TAKT_TIME * 10) + 1;
    // Runs at least guardFrames, even when the reward comes at once, and after that until it is
    // earned, with VideoFrameBound as the end of both. A TAKT_TIME of 2 would make the guard 2 *
    // 10 + 1 = 21 frames.
    for (int frame = 0; frame < VideoFrameBound && (frame < guardFrames || !earned()); ++frame)
        engine_.Frame();
    // A refusal is reported through the callback, if one is set, and is no fault here.
    if (!earned() && onVideoRefused_)
        onVideoRefused_();
}

// Clears the cool-down by the first way open to the role: the video when its button shows, else
// diamonds, else waiting. If the screen is still open after the video or the payment, the waiting
// follows as well. True once the screen is closed.
bool HubPlayer::ClearCoolDown(Platform::FixedClock& clock, Fault& fault) {
    const std::string screenId = UIController::ScreenIdOf<MatchCdUI>();
    MatchCdUI* screen = controller_->GetPanel<MatchCdUI>();
    if (screen == nullptr || !IsOpen(screenId)) {
        fault = {DriverTexts::BetweenRounds, "the cool-down screen does not open"};
        return false;
    }
    // Kept for the fault's text, to say which way was tried.
    const char* how = "waiting";
    if (IsShown(PathOf<MatchCdUI>("panel/adBtn"))) {
        how = "video";
        if (!WatchVideo(screenId, PathOf<MatchCdUI>("panel/adBtn"), fault))
            return false;
    } else if (screen->diamondNum->GetColor() == screen->normal) {
        // The price is drawn in its normal colour when the role can pay, so the colour is what a
        // player would go by and what decides here.
        how = "diamonds";
        if (!Press(PathOf<MatchCdUI>("panel/diamondBtn"), DriverTexts::BetweenRounds, fault))
            return false;
    }
    // The time left is rounded up to a whole millisecond and one second is added: 90.2504 s left
    // moves the clock by 91.251 s, surely past the end. Moving the clock does not close the screen
    // by itself; the frames after it let the screen's tick come round and see the time.
    if (IsOpen(screenId) && screen->cdEndTime) {
        // Short of diamonds, or the video refused: the time runs out on the clock and the screen
        // closes itself on its tick.
        clock.Advance(std::chrono::ceil<std::chrono::milliseconds>(*screen->cdEndTime - TimeUtils::UTCNowByStartup()) +
                      std::chrono::seconds(1));
        for (int frame = 0; frame < CoolDownTickFrames && IsOpen(screenId); ++frame)
            engine_.Frame();
    }
    if (!IsOpen(screenId))
        return true;
    fault = {DriverTexts::BetweenRounds, fmt::format("clearing the cool-down by {}: {}", how, LastTip())};
    return false;
}

// The review prompt comes a moment after some screens close, over whatever is open then.
bool HubPlayer::DismissReview(std::string_view invariant, Fault& fault) {
    // True when no prompt is open or its close button was pressed. Used before looking at or
    // pressing something that the prompt could cover.
    return !IsOpen(UIController::ScreenIdOf<ReviewRateUI>()) || Press(PathOf<ReviewRateUI>("Panel/closeBtn"), invariant, fault);
}

// Answers the screens after a round one at a time until the hub is free. Each pass runs a frame,
// closes a review prompt, and answers the first waiting screen. Since the open screens are read
// afresh each time, Answer may do just a part of its work and return true, and it is called again.
bool HubPlayer::AnswerChain(const Pick& pick, Fault& fault) {
    for (int frame = 0; frame < ChainFrameBound; ++frame) {
        engine_.Frame();
        if (!DismissReview(DriverTexts::ChainStalled, fault))
            return false;
        const std::string waiting = WaitingScreen();
        if (waiting.empty()) {
            // A moment with no screen open is not yet the end, as the next may still be queued.
            // The chain is over when the queue is empty too and the navigation bar is visible;
            // until then the loop spends another frame.
            if (RoundController::Instance().PopQueue().empty() && IsOpen(UIController::ScreenIdOf<NavigationUI>()))
                return true;
            continue;
        }
        if (!Answer(waiting, pick, fault))
            return false;
    }
    // Read again after the last pass, so that the fault names the screen that is open now, or says
    // that none is.
    const std::string waiting = WaitingScreen();
    fault = {DriverTexts::ChainStalled,
             fmt::format("{} frames after the round, {}", ChainFrameBound,
                         waiting.empty() ? std::string("no screen of the chain is open") : waiting + " is open")};
    return false;
}

// The clutch duel by the coach, or by the role when the seed says so and a card is in hand; the
// draft sign-up always signed, a seeded club of the draft entered, the draft board closed at its
// end; the calendar page waited out; the reward window closed, a confirmation confirmed, the
// opening-day screens and the All-Star rosters tapped, the playoff teams closed once they let, the
// All-Star game and the derby closed once their show ends, as is the season MVP; the club target
// by its one shown button; every other screen, invitations included, its next button. A start
// banner closes by itself.
bool HubPlayer::Answer(const std::string& screen, const Pick& pick, Fault& fault) {
    // The box score is compared with its record while it is still open. When it agrees, no branch
    // below matches this screen and the last line presses its next button.
    if (screen == UIController::ScreenIdOf<LRegular::LRegularResultUI>() && !CheckBoxScore(fault))
        return false;
    if (screen == UIController::ScreenIdOf<ClutchBallUI>()) {
        return PlayClutch(pick, fault);
    } else if (screen == UIController::ScreenIdOf<DraftTeamSelectUI>()) {
        return ChooseDraftClub(pick, fault);
    } else if (screen == UIController::ScreenIdOf<DraftSignUI>()) {
        return Press(PathOf<DraftSignUI>("panel/signBtn"), DriverTexts::ChainStalled, fault);
    } else if (screen == UIController::ScreenIdOf<DraftUI>()) {
        return CloseDraftBoard(fault);
    } else if (screen == UIController::ScreenIdOf<RandomChooseUI>()) {
        return ChooseRandomEvent(pick, fault);
    }
    // A show plays on a faster clock, as nobody watches it; its close button is pressed once the
    // show ends.
    if (screen == UIController::ScreenIdOf<HomeRunUI>() || screen == UIController::ScreenIdOf<AllStarUI>() ||
        screen == UIController::ScreenIdOf<MvpUI>() || screen == UIController::ScreenIdOf<HOFUI>()) {
        // While the show runs there is no close button: the clock is sped up and true returned, so
        // AnswerChain runs a frame and asks again. Once the button shows, the scale goes back to 1
        // before the press, so that the screens after it run at normal speed.
        const bool ended = IsShown(screen + "/closeButton");
        engine_.SetTimeScale(ended ? 1 : ShowTimeScale);
        return !ended || Press(screen + "/closeButton", DriverTexts::ChainStalled, fault);
    }
    if (screen == UIController::ScreenIdOf<CalendarUI>()) {
        driver_.Advance(CalendarUI::EndsAt);
        return true;
    }
    if (screen == UIController::ScreenIdOf<AllotExpUI>())
        return AllotExp(pick, fault);
    // The draw gives 0 or 1, and 1 takes the doubled claim.
    if (screen == UIController::ScreenIdOf<TrainCourseFinishUI>())
        return Press(PathOf<TrainCourseFinishUI>(pick(2) == 1 ? "panel/doubleClaimBtn" : "panel/confirmBtn"),
                     DriverTexts::ChainStalled, fault);
    if (screen == UIController::ScreenIdOf<TrainCourseDoubleUI>())
        return Press(PathOf<TrainCourseDoubleUI>("panel/confirmBtn"), DriverTexts::ChainStalled, fault);
    if (screen == UIController::ScreenIdOf<ObtainItemsUI>())
        return Press(PathOf<ObtainItemsUI>("Panel/closeBtn"), DriverTexts::ChainStalled, fault);
    if (screen == UIController::ScreenIdOf<SecondaryConfirmUI>())
        return Press(PathOf<SecondaryConfirmUI>("Panel/confirmBtn"), DriverTexts::ChainStalled, fault);
    if (screen == UIController::ScreenIdOf<PlayoffPlayerUI>()) {
        // Its close button comes at the end of the opening, on the headless clock.
        if (auto* teams = controller_->GetPanel<PlayoffPlayerUI>())
            driver_.Advance(teams->CloseShownAt());
        return Press(PathOf<PlayoffPlayerUI>("closeButton"), DriverTexts::ChainStalled, fault);
    }
    // These screens name their button alike, so one path built from the screen's id serves them.
    if (screen == UIController::ScreenIdOf<OpeningDayUI>() || screen == UIController::ScreenIdOf<OpeningDayRewardUI>() ||
        screen == UIController::ScreenIdOf<AllStarPlayerUI>() || screen == UIController::ScreenIdOf<LRegularRoundResultUI>() ||
        screen == UIController::ScreenIdOf<LRegularRoundRankUI>() || screen == UIController::ScreenIdOf<LRegularEndCLBUI>() ||
        screen == UIController::ScreenIdOf<LRegularEndMiPBUI>() || screen == UIController::ScreenIdOf<LRegularEndMPBUI>() || screen == UIController::ScreenIdOf<CBCResultUI>() ||
        screen == UIController::ScreenIdOf<SeasonEndTeamUI>() || screen == UIController::ScreenIdOf<SeasonEndPersonalUI>())
        return Press(screen + "/fullScreenNextBtn", DriverTexts::ChainStalled, fault);
    if (screen == UIController::ScreenIdOf<HonorGetUI>())
        return Press(PathOf<HonorGetUI>("popup/closeBtn"), DriverTexts::ChainStalled, fault);
    if (screen == UIController::ScreenIdOf<CoachEvalUI>())
        return Press(PathOf<CoachEvalUI>("panel/nextBtn"), DriverTexts::ChainStalled, fault);
    if (screen == UIController::ScreenIdOf<ClubTargetUI>())
        return PressClubTarget(fault);
    if (screen == UIController::ScreenIdOf<MPBInviteUI>())
        return AcceptMPBInvite(fault);
    if (screen == UIController::ScreenIdOf<NationalInviteUI>())
        return AcceptNationalInvite(fault);
    // Screens without a branch of their own end here. If one has no "nextBtn" at its root, the
    // press fails and the fault shows the path that was tried.
    return Press(screen + "/nextBtn", DriverTexts::ChainStalled, fault);
}

// One step of the duel a frame: the choice (the role itself when the seed says so and a card is
// in hand), its pitch or swing, then the next button once the result has played on the fast clock.
bool HubPlayer::PlayClutch(const Pick& pick, Fault& fault) {
    // The step is read from the panels that show, with no state kept between calls. They are
    // tested from the last step back to the first, so a result already shown is not mistaken for a
    // choice still open.
    const std::string result = PathOf<ClutchBallUI>("resultButtonPanel/resultNextBtn");
    if (IsShown(PathOf<ClutchBallUI>("scrollView/content/resultPanel"))) {
        const bool ended = IsShown(result);
        engine_.SetTimeScale(ended ? 1 : ShowTimeScale);
        return !ended || Press(result, DriverTexts::ChainStalled, fault);
    }
    // Depending on whether the role pitches or bats one of the two buttons shows. With neither,
    // the duel is still at its choice.
    for (const char* duel : {"pitchIDoButtonPanel/doPitchedBtn", "batIDoButtonPanel/doBattedBtn"})
        if (IsShown(PathOf<ClutchBallUI>(duel)))
            return Press(PathOf<ClutchBallUI>(duel), DriverTexts::ChainStalled, fault);
    // The draw stands first in the condition, so this step uses one draw whether or not a card is
    // held. The other way round, an empty hand would shift the later choices of the seed.
    const bool own = pick(2) == 1 && GameLogic::ItemMgr().GetCount(ConfGoodsEnum::CLUTCH_CARD) > 0;
    return Press(PathOf<ClutchBallUI>(own ? "selectButtonPanel/IDoBtn" : "selectButtonPanel/coachDoBtn"),
                 DriverTexts::ChainStalled, fault);
}

bool HubPlayer::PressOneOf(const std::vector<const Platform::GameObject*>& buttons, const Platform::GameObject& screen,
                           const Pick& pick, std::string_view invariant, Fault& fault) {
    // The list must not be empty, as the draw is used as an index at once; callers test that
    // before.
    return Press(PathFrom(*buttons[std::size_t(pick(int(buttons.size())))], screen), invariant, fault);
}

// Each allotment on a seeded ability that still takes experience, then Next; the pool is empty
// after it unless no ability could take any.
bool HubPlayer::AllotExp(const Pick& pick, Fault& fault) {
    auto* allot = controller_->GetPanel<AllotExpUI>();
    // Goes round once for each allotment the role still has. The open rows are collected anew each
    // time, because an allotment can fill an ability and hide its button.
    while (allot != nullptr && GameLogic::RoleMgr().HasExpAssignTimes()) {
        std::vector<const Platform::GameObject*> open;
        for (const AddAbilityExpItem* row : allot->addAbilityExpItemList)
            if (row->addBtn->Object().ActiveInHierarchy())
                open.push_back(&row->addBtn->Object());
        if (open.empty())
            break;
        const int before = Data::DataManager::Instance().ExpAddTimes;
        if (!PressOneOf(open, allot->Object(), pick, DriverTexts::ChainStalled, fault))
            return false;
        // One press must use up exactly one allotment, so 4 has to become 3. Without this check a
        // press with no effect would leave the loop's condition true and repeat it.
        if (Data::DataManager::Instance().ExpAddTimes != before - 1) {
            fault = {DriverTexts::FreeExpAllotted, fmt::format("an offered allotment was not used: {}", LastTip())};
            return false;
        }
    }
    // Asked before Next is pressed, while the screen is still there to answer. It decides whether
    // experience left over is a fault: when no ability could take more, a rest in the pool is
    // allowed.
    const bool anyOpen = allot != nullptr && allot->AnyAbilityTakesExp();
    if (!Press(PathOf<AllotExpUI>("panel/nextBtn"), DriverTexts::ChainStalled, fault))
        return false;
    if (anyOpen && GameLogic::RoleMgr().GetFreeExp() != 0) {
        fault = {DriverTexts::FreeExpAllotted, fmt::format("{} free experience left after the allotment", GameLogic::RoleMgr().GetFreeExp())};
        return false;
    }
    return true;
}

// The training tab as a player uses it between rounds: every free talent point on a seeded bonus
// that takes one, a seeded course when none runs, and the coach of energy when one is wanted.
bool HubPlayer::Train(const Pick& pick, int energyCoachId, Fault& fault) {
    const std::string_view step = DriverTexts::BetweenRounds;
    // The hub is built again only when the navigation bar is not open, as the tab is reached from
    // that bar.
    if (!IsOpen(UIController::ScreenIdOf<NavigationUI>()))
        ShowMain();
    if (!Press(PathOf<NavigationUI>("bar/trainBtn/selBtn"), step, fault))
        return false;
    engine_.Frame();
    TrainUI* tab = controller_->GetPanel<TrainUI>();
    if (tab == nullptr) {
        fault = {step, "the training tab does not open"};
        return false;
    }
    // A finger waits for the entrance, whose pop-ins start from nothing.
    driver_.Advance(TrainEntranceSeconds);
    // Points first, then the course, then the coach, and the first failure ends the visit. The
    // coach comes last and leaves the tab scrolled to its end. An energyCoachId of 0 means that
    // none is wanted.
    if (!PlaceTalentPoints(*tab, pick, fault) || !StartCourse(*tab, pick, fault))
        return false;
    return energyCoachId == 0 || HireCoach(*tab, energyCoachId, fault);
}

// Each press of an add button places one point: one that does not is a fault, not a loop.
bool HubPlayer::PlaceTalentPoints(TrainUI& tab, const Pick& pick, Fault& fault) {
    // Ends when no add button shows, which is the case with no free point or no bonus that takes
    // one. The buttons are collected again after each press, as a bonus may have become full.
    for (;;) {
        std::vector<const Platform::GameObject*> open;
        for (const TalentAddPointItem* row : tab.talentAddPointItems)
            if (row->addBtn->Object().ActiveInHierarchy())
                open.push_back(&row->addBtn->Object());
        if (open.empty())
            break;
        const int before = TrainUI::BonusFreePoint();
        if (!PressOneOf(open, tab.Object(), pick, DriverTexts::BetweenRounds, fault))
            return false;
        // With 3 free points before the press there must be 2 after it. Any other number is
        // reported together with the game's last tip.
        if (TrainUI::BonusFreePoint() != before - 1) {
            fault = {DriverTexts::BetweenRounds, fmt::format("an offered talent point was not placed: {}", LastTip())};
            return false;
        }
    }
    // Looks at all rows, pressed or not. The green and yellow points of a bonus share one maximum,
    // so their sum is what is compared.
    for (const TalentAddPointItem* row : tab.talentAddPointItems)
        if (row->greenPoint + row->yellowPoint > TalentAddPointItem::MaxPoints) {
            fault = {DriverTexts::TalentBound, fmt::format("bonus {} holds {} points", row->trainId, row->greenPoint + row->yellowPoint)};
            return false;
        }
    return true;
}

// The course rows in view that start; the list closed again when none does.
bool HubPlayer::StartCourse(TrainUI& tab, const Pick& pick, Fault& fault) {
    // A hidden add button means that no course can be added now, which is no fault. The caller
    // goes on to the coach.
    if (!tab.specialTrainAddBtn->Object().ActiveInHierarchy())
        return true;
    if (!Press(PathFrom(tab.specialTrainAddBtn->Object(), tab.Object()), DriverTexts::BetweenRounds, fault))
        return false;
    engine_.Frame();
    auto* list = controller_->GetPanel<TrainCourseUI>();
    if (list == nullptr)
        return true;
    std::vector<const Platform::GameObject*> startable;
    // The rows in the list's order: the scene's order of its recycled rows is the history of
    // the list's use, which a career that follows another in the process would inherit.
    for (const auto& holder : list->trainSpecialListView->VisibleHolders()) {
        const TrainCourseItem* row = static_cast<const ItemViewsHolder<TrainCourseItem, TrainCourseItemData>&>(*holder).item;
        if (row == nullptr)
            continue;
        // A row has a button to start plainly and one to start by video. A button counts when it
        // is active and wholly inside the list's view, since a row that is half scrolled out could
        // not be tapped.
        for (const Platform::UI::Button* button : {static_cast<const Platform::UI::Button*>(row->trainBtn), static_cast<const Platform::UI::Button*>(row->videoBtn)})
            if (button->Object().ActiveInHierarchy() && InView(button->Object(), list->trainSpecialListView->Object()))
                startable.push_back(&button->Object());
    }
    // No draw is used when nothing can be started, as the count would be 0.
    const Platform::GameObject* chosen = startable.empty() ? nullptr : startable[std::size_t(pick(int(startable.size())))];
    const std::string listId = UIController::ScreenIdOf<TrainCourseUI>();
    // The VideoBtn component on the button tells the two kinds apart. A video needs frames to play
    // out before its result can be seen, while a plain press acts at once.
    const bool video = chosen != nullptr && chosen->GetComponent<VideoBtn>() != nullptr;
    const std::string press = chosen == nullptr ? PathOf<TrainCourseUI>("panel/closeBtn") : PathFrom(*chosen, list->Object());
    // Three cases: nothing to start closes the list, a video is waited for until the list closes,
    // and a plain button is pressed where it lies. Rows share their names, so the widget itself is
    // passed and not a path to search.
    const bool pressed = chosen == nullptr ? Press(press, DriverTexts::BetweenRounds, fault)
                         : video ? WatchVideoOn(*chosen, list->Object(), [&] { return !IsOpen(listId); }, fault)
                                 : PressWidget(*chosen, list->Object(), DriverTexts::BetweenRounds, fault);
    if (!pressed)
        return false;
    // A refused video (ads off) leaves the list as it was, and the player closes it.
    if (video && IsOpen(listId) && !Press(PathOf<TrainCourseUI>("panel/closeBtn"), DriverTexts::BetweenRounds, fault))
        return false;
    // In all three cases the list has to be closed by now, as the next press goes to what lies
    // under it.
    if (IsOpen(listId)) {
        fault = {DriverTexts::BetweenRounds, fmt::format("the course list stays open after {}: {}", press, LastTip())};
        return false;
    }
    return true;
}

bool HubPlayer::HireCoach(TrainUI& tab, int coachId, Fault& fault) {
    // The slots lie at the end of the tab: scrolled to, as a finger would.
    tab.scrollView->SetVerticalNormalizedPosition(0);
    engine_.Frame();
    // Works with the first slot. An empty slot and a taken one show different buttons, and the
    // visible one is pressed; both lead to the same choice of coaches.
    const PersonalTrainItem& slot = *tab.personalTrain_1;
    const Platform::UI::Button& open = slot.noTrainBg->Object().ActiveInHierarchy() ? *slot.noTrainBg : *slot.trainBgButton;
    if (!Press(PathFrom(open.Object(), tab.Object()), DriverTexts::BetweenRounds, fault))
        return false;
    engine_.Frame();
    auto* coaches = controller_->GetPanel<TrainPersonalUI>();
    if (coaches == nullptr) {
        fault = {DriverTexts::BetweenRounds, "the coach choice does not open"};
        return false;
    }
    // The row must carry the wanted id and show its train button. If no row does, nobody is hired
    // and the choice is closed without a fault, so the result does not say whether the coach came.
    for (const PersonlTrainSelectItem* row : coaches->personTrainItem)
        if (row->conf && row->conf->Id == coachId && row->trainBtn->Object().ActiveInHierarchy()) {
            if (!Press(PathFrom(row->trainBtn->Object(), coaches->Object()), DriverTexts::BetweenRounds, fault))
                return false;
            break;
        }
    // Hiring may already have closed the choice, in which case there is no close button left to
    // press.
    if (IsOpen(UIController::ScreenIdOf<TrainPersonalUI>()) &&
        !Press(PathOf<TrainPersonalUI>("panel/closeBtn"), DriverTexts::BetweenRounds, fault))
        return false;
    return true;
}

bool HubPlayer::ClaimRewards(const Pick& pick, Claims& claims, Fault& fault) {
    return ClaimAchievements(pick, claims, fault) && ClaimOpenDay(claims, fault);
}

// The main screen's button, when it shows, opens its screen; a hidden one opens nothing.
bool HubPlayer::OpenFromMain(const std::string& button, const std::string& screenId, Fault& fault) {
    // True also when the button is hidden, and then no screen has opened. Callers therefore test
    // IsOpen again before they use the screen.
    ShowMain();
    const std::string path = PathOf<MainUI>("topBar/" + button);
    if (!IsShown(path))
        return true;
    if (!DismissReview(DriverTexts::BetweenRounds, fault) || !Press(path, DriverTexts::BetweenRounds, fault))
        return false;
    engine_.Frame();
    if (IsOpen(screenId))
        return true;
    fault = {DriverTexts::BetweenRounds, fmt::format("{} opens no {}: {}", button, screenId, LastTip())};
    return false;
}

// One group whose red dot shows is unfolded and each met achievement in it claimed by its button,
// scrolled to as a finger would; once the medals have landed the star total must show the points
// of every achievement claimed so far.
bool HubPlayer::ClaimAchievements(const Pick& pick, Claims& claims, Fault& fault) {
    const std::string_view step = DriverTexts::BetweenRounds;
    const std::string screenId = UIController::ScreenIdOf<AchvUI>();
    if (!OpenFromMain("achvBtn", screenId, fault))
        return false;
    AchvUI* screen = controller_->GetPanel<AchvUI>();
    if (screen == nullptr || !IsOpen(screenId))
        return true;
    IAchvManager& achievements = GameLogic::AchvMgr();
    AchvListView& list = *screen->achvListView;
    // A reference to the list's live rows, which change when a group unfolds. The header's group
    // and number of children are therefore read before the press.
    const auto& rows = list.params.flattenedVisibleHierarchy;
    std::vector<int> due;
    // Rows without an achievement of their own are the group headers. Those with something to
    // claim are collected, and one of them is drawn; the other groups wait for a later visit.
    for (int row = 0; row < int(rows.size()); ++row)
        if (!rows[std::size_t(row)]->confAchv && achievements.IsAchvPointGroupCanGet(rows[std::size_t(row)]->groupId))
            due.push_back(row);
    if (!due.empty()) {
        const int header = due[std::size_t(pick(int(due.size())))];
        const int group = rows[std::size_t(header)]->groupId;
        const int count = int(rows[std::size_t(header)]->children.size());
        // The list keeps widgets for the rows in view only, so a row has to be scrolled to, and a
        // frame run, before its holder can be asked for.
        list.ScrollTo(header);
        engine_.Frame();
        auto* holder = static_cast<AchvItemViewsHolder*>(list.VisibleHolder(header));
        if (holder == nullptr || holder->item == nullptr || !holder->item->redDot->ActiveInHierarchy()) {
            fault = {step, fmt::format("group {} holds a met achievement, yet its red dot does not show", group)};
            return false;
        }
        if (!PressWidget(holder->item->titleItem->Object(), screen->Object(), step, fault))
            return false;
        // Rows move while the group unfolds, and a press could miss them. The wait is bounded in
        // case the animation does not end.
        for (int frame = 0; frame < FoldFrameBound && list.BusyWithAnimation; ++frame)
            engine_.Frame();
        // The children follow their header: a header at row 2 with 3 children is followed by rows
        // 3 to 5. The second condition ends the loop early when the list holds fewer rows, for
        // example because the group did not unfold.
        for (int row = header + 1; row <= header + count && row < list.ItemsCount(); ++row) {
            list.ScrollTo(row);
            engine_.Frame();
            auto* shown = static_cast<AchvItemViewsHolder*>(list.VisibleHolder(row));
            if (shown == nullptr || shown->item == nullptr || !shown->item->data || !shown->item->data->confAchv)
                continue;
            const ConfAchv& achv = *shown->item->data->confAchv;
            const Platform::GameObject& button = shown->item->receiveBtn->Object();
            if (!button.ActiveInHierarchy() || !InView(button, list.Object()))
                continue;
            if (!PressWidget(button, screen->Object(), step, fault))
                return false;
            if (!achievements.IsAchvClaimed(achv.Id)) {
                fault = {step, fmt::format("achievement {} offered its claim, yet is not claimed: {}", achv.Id, LastTip())};
                return false;
            }
            // Counted here from the configuration, apart from the game's own sum, so that the
            // comparison below has something independent to go by.
            claimedPoints_ += achv.Points;
            ++claims.achievements;
        }
    }
    // The number on the screen changes when the medals arrive, so it is read after their flight.
    // Read at once it would still show the old total.
    driver_.Advance(MedalLandsAfter);
    const std::string shown = screen->starNum->GetText();
    const int total = achievements.NowAchvPointsSum();
    // The shown text, the manager's sum and the points counted here must all agree, also on a
    // visit with nothing to claim. After claims of 10 and 20 points in a new career each must be
    // 30.
    if (ShownNumber(shown) != claimedPoints_ || total != claimedPoints_) {
        fault = {DriverTexts::StarTotal, fmt::format("'{}' shown, {} by the manager, {} claimed", shown, total, claimedPoints_)};
        return false;
    }
    return ClaimPointReward(claims, fault) && Press(PathOf<AchvUI>("safeArea/returnBtn"), step, fault);
}

// The track scrolls itself to the lowest reward reached: that one, when in view, is claimed.
bool HubPlayer::ClaimPointReward(Claims& claims, Fault& fault) {
    AchvRewardScrollView& track = *controller_->GetPanel<AchvUI>()->achvRewardScrollView;
    // The track reuses its items, so those not in use are passed over. The first reward that can
    // be claimed is taken and the method returns, which leaves further ones for later visits.
    for (const AchvPointRewardPoolItem& pooled : track.items) {
        const AchvPointRewardItem* item = pooled.item;
        if (!pooled.isUsed || item == nullptr || !item->conf || !item->claimFigure->ActiveInHierarchy())
            continue;
        const Platform::GameObject& button = item->receiveBtn->Object();
        if (!button.ActiveInHierarchy() || !InView(button, track.scrollView->Object()))
            continue;
        if (!PressWidget(button, controller_->GetPanel<AchvUI>()->Object(), DriverTexts::BetweenRounds, fault))
            return false;
        if (!GameLogic::AchvMgr().IsPointRewardClaimed(item->conf->Id)) {
            fault = {DriverTexts::BetweenRounds, fmt::format("point reward {} offered its claim, yet is not claimed: {}",
                                                             item->conf->Id, LastTip())};
            return false;
        }
        ++claims.pointRewards;
        // The claim opens the reward window over the track; it is closed here because the caller
        // presses the return button next.
        return CloseRewards(fault);
    }
    return true;
}

// The first open day not yet claimed, by its video.
bool HubPlayer::ClaimOpenDay(Claims& claims, Fault& fault) {
    const std::string screenId = UIController::ScreenIdOf<Day7PrivilegeUI>();
    if (!OpenFromMain("day7Btn", screenId, fault))
        return false;
    Day7PrivilegeUI* track = controller_->GetPanel<Day7PrivilegeUI>();
    if (track == nullptr || !IsOpen(screenId))
        return true;
    // Asks the saved game data and not the screen, so the same question serves to choose the day,
    // to end the wait for the video and to check the result.
    auto claimed = [](int day) { return FastLink::GameData()->HasClaimedDay7Reward(day, true); };
    for (const Day7PrivilegeRewardItem* item : track->rewardItems) {
        const int day = item->day;
        // The day must have its fitting background shown, be unclaimed and offer its button. One
        // day at most is claimed in a call, as the loop is left after the first that qualifies.
        if (!item->fitDayBg->ActiveInHierarchy() || claimed(day) || !item->freeButton->Object().ActiveInHierarchy())
            continue;
        if (!WatchVideoOn(item->freeButton->Object(), track->Object(), [&] { return claimed(day); }, fault))
            return false;
        if (!claimed(day))
            break;  // the video refused (ads off)
        ++claims.days;
        if (!CloseRewards(fault))
            return false;
        break;
    }
    // Reached with or without a claim, and after a refused video as well, so the screen is not
    // left over the hub.
    return Press(PathOf<Day7PrivilegeUI>("safeArea/closeBtn"), DriverTexts::BetweenRounds, fault);
}

// The window opens on a later frame than the claim, and closes on the frame after its press.
bool HubPlayer::CloseRewards(Fault& fault) {
    const std::string window = UIController::ScreenIdOf<ObtainItemsUI>();
    // Tells a window that has not opened yet from one that has been closed. Without it the first
    // frame, with no window yet, would look like the end.
    bool seen = false;
    for (int frame = 0; frame < RewardsFrameBound; ++frame) {
        engine_.Frame();
        if (!IsOpen(window)) {
            // Done when the window was seen and is gone, or when it did not appear within
            // RewardsOpenFrames. The second case is no fault. A further window that opens at once
            // is closed in the same loop.
            if (seen || frame >= RewardsOpenFrames)
                return true;
            continue;
        }
        seen = true;
        if (!Press(PathOf<ObtainItemsUI>("Panel/closeBtn"), DriverTexts::BetweenRounds, fault))
            return false;
        engine_.Frame();
    }
    fault = {DriverTexts::BetweenRounds, "the reward window of a claim does not close"};
    return false;
}

// The target's one shown button: its start, its claimed success or its failure.
// A met target is claimed at most once a season.
bool HubPlayer::PressClubTarget(Fault& fault) {
    // The buttons are tried in this order and the first one shown is pressed, so a call presses
    // one at most.
    for (std::string_view button : {"startButton", "successButton", "failButton"}) {
        const std::string path = PathOf<ClubTargetUI>("panel/" + std::string(button));
        if (!IsShown(path))
            continue;
        // insert gives false in its second part when the year is already in the set, which makes
        // this a second claim in that year. The name is tested first, so a start or a failure
        // leaves no year behind.
        if (button == "successButton" && !claimedTargetYears_.insert(FastLink::Today().Year()).second) {
            fault = {DriverTexts::TargetPaidOnce, fmt::format("a second met target to claim in {}", FastLink::Today().Year())};
            return false;
        }
        return Press(path, DriverTexts::ChainStalled, fault);
    }
    fault = {DriverTexts::ChainStalled, "the club target shows none of its buttons"};
    return false;
}

// The flight onto the hub runs to its end, which closes the invitation.
bool HubPlayer::AcceptMPBInvite(Fault& fault) {
    if (!Press(PathOf<MPBInviteUI>("fadePanel/inviteAcceptBtn"), DriverTexts::ChainStalled, fault))
        return false;
    // The invitation is not closed by the press but by the end of the flight, so the time is let
    // run before the chain goes on.
    driver_.Advance(InviteFlightSeconds);
    return true;
}

// The letter opened, its accept button waited for, then pressed.
bool HubPlayer::AcceptNationalInvite(Fault& fault) {
    if (!Press(PathOf<NationalInviteUI>("openLetterBtn"), DriverTexts::ChainStalled, fault))
        return false;
    // The accept button appears after the letter has unfolded; pressed earlier it would not be
    // there yet.
    driver_.Advance(LetterRevealSeconds);
    return Press(PathOf<NationalInviteUI>("acceptBtn"), DriverTexts::ChainStalled, fault);
}

// A player picks one of the offered clubs, not always the first, once the rows have unfolded.
bool HubPlayer::ChooseDraftClub(const Pick& pick, Fault& fault) {
    driver_.Advance(DraftClubsShownAfter);
    auto* select = controller_->GetPanel<DraftTeamSelectUI>();
    // A missing panel counts as no club offered. In that case no draw is made and the enter button
    // is pressed alone.
    const int offered = select != nullptr ? int(select->teamToggleDic.size()) : 0;
    if (offered > 0 &&
        !Press(PathOf<DraftTeamSelectUI>("teamList/team" + std::to_string(pick(offered))), DriverTexts::ChainStalled, fault))
        return false;
    return Press(PathOf<DraftTeamSelectUI>("enterBtn"), DriverTexts::ChainStalled, fault);
}

bool HubPlayer::ChooseRandomEvent(const Pick& pick, Fault& fault) {
    auto* event = controller_->GetPanel<RandomChooseUI>();
    // The screen may have gone since AnswerChain saw it. True sends the chain on to look again.
    if (event == nullptr)
        return true;
    std::vector<const Platform::GameObject*> offered;
    // The event has one layout with two choices and one with three. Collecting the active buttons
    // of both covers either without asking which is shown.
    for (const Platform::UI::Button* button :
         {event->choose2A, event->choose2B, event->choose3A, event->choose3B, event->choose3C})
        if (button->Object().ActiveInHierarchy())
            offered.push_back(&button->Object());
    if (offered.empty()) {
        fault = {DriverTexts::ChainStalled, "the random event offers no choice"};
        return false;
    }
    if (!PressOneOf(offered, event->Object(), pick, DriverTexts::ChainStalled, fault))
        return false;
    // After the choice no random event message may still wait to be processed, or the event would
    // remain open in the role's messages. The text of the one that does goes into the fault.
    for (const auto& message : FastLink::RoleData()->AllMessage())
        if (message->MsgType == ConfMainMsgTypeEnum::MSG_RAND_EVT && message->MsgState == MessageState::WaitingProcess) {
            fault = {DriverTexts::RandomEventSettled, message->Message};
            return false;
        }
    return true;
}

// The board announces every pick before its close button shows: waited for on the screen's clock.
bool HubPlayer::CloseDraftBoard(Fault& fault) {
    const std::string close = PathOf<DraftUI>("closeButton");
    // The clock moves a second at a time, so the wait ends soon after the button shows and not at
    // the full bound. When the bound runs out the press is still tried, and its result is the
    // answer.
    for (int second = 0; second < DraftBoardBoundSeconds && !IsShown(close); ++second)
        driver_.Advance(1);
    return Press(close, DriverTexts::ChainStalled, fault);
}

bool HubPlayer::CheckBoxScore(Fault& fault) {
    using LRegular::LRegularResultUI;
    auto* box = controller_->GetPanel<LRegularResultUI>();
    // The record the screen was opened with. The rows are built from it again below by the
    // screen's own Rows, so what is compared is the list that the tabs show.
    const auto* record = box && box->properties ? box->properties->As<LRegular::LRegularResultUIProperties>() : nullptr;
    if (record == nullptr)
        return true;  // the screen says so itself and goes on
    std::size_t lines = 0, own = 0, misplaced = 0;
    // Both tabs are gone through, pitchers and then batters, and the counts run over the two
    // together.
    for (const bool pitchers : {true, false}) {
        bool away = true;
        for (const auto& row : LRegularResultUI::Rows(*record, pitchers, FastLink::RoleData()->RoleId)) {
            if (row.IsHeader()) {
                // A header sets the team for the rows after it, up to the next header. A row whose
                // own team differs from it counts as misplaced.
                away = row.IsAway;
                continue;
            }
            ++lines;
            // The two comparisons add 0 or 1.
            own += row.IsMine;
            misplaced += row.IsAway != away;
        }
    }
    // The role is expected once when no reason for not playing is recorded, and not at all
    // otherwise.
    const std::size_t played = record->NotPlayReason.empty() ? 1 : 0;
    // With 20 player lines and the role in the game, 20 rows, 1 own and 0 misplaced pass. A player
    // listed in both tabs makes 21 rows and fails; one listed twice while another is left out
    // keeps the total at 20, and shows here only if the role is one of the two.
    if (lines == record->PlayerList.size() && own == played && misplaced == 0)
        return true;
    fault = {DriverTexts::BoxScoreLines, fmt::format("{} rows for {} lines, {} of them the role's (played: {}), {} under the other team",
                                                     lines, record->PlayerList.size(), own, played, misplaced)};
    return false;
}

}  // namespace Pellagon::CareerRun
