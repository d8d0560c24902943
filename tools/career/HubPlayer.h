#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UIDriver.h"
#include "platform/ui/UISystem.h"
#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "state/GameState.h"

namespace Pellagon {
class TrainUI;
class UIController;
}
namespace Pellagon::Platform {
class FixedClock;
}

namespace UIFramework {
class IUIScreenController;
}

namespace Pellagon::CareerRun {

// The hub and the screens after a round, headless: the shell's frame with the game's screens and
// the stand-ins of those not built yet on the driver's engine, their buttons pressed by widget
// path as a player would press them.
class HubPlayer {
public:
    // A seeded choice among count options, 0 .. count - 1.
    using Pick = std::function<int(int count)>;

    // What kept the hub from going on: the invariant and what was on the screen.
    struct Fault {
        std::string_view invariant;
        std::string detail;
    };

    // Made once per process, on the engine the driver runs.
    static HubPlayer& On(Platform::Engine& engine);
    ~HubPlayer();

    // Makes a new role through role creation, the club choice and, for a batter, the position
    // choice, then closes the welcome and the first contract, as a player would; each row drawn by
    // pick. The new role's id (logged in), or nullopt with why in fault.
    std::optional<int> CreateRole(const std::string& name, PlayerDuty duty, const Pick& pick, Fault& fault);
    // Every screen closed and the main screen shown: where a career starts.
    void ShowMain();
    // Presses the main screen's next button until a round has been played, answering a recovery
    // page opened on the way by its video. The round's outcome, or nullopt with why in fault.
    std::optional<GameState> PlayRound(std::chrono::seconds bound, Fault& fault);
    // Presses one of the main screen's equipment buttons (drawn by pick), on the bat screen one of
    // the bats, then the screen's upgrade or break button, and closes the screen. Whether the press
    // raised the piece a level (false for a tip, a refusal or a piece at its maximum), or nullopt
    // with why in fault, also when a press raised more than one level or past the maximum.
    std::optional<bool> UpgradeEquipment(const Pick& pick, Fault& fault);
    // Ends the cool-down on its screen as a player would: its video button where that is the way,
    // its diamond button while the price shows affordable, else waiting the time out on the clock.
    // False with the answer in fault.
    bool ClearCoolDown(Platform::FixedClock& clock, Fault& fault);
    // Called at once when a video the player asked for was refused (ads off).
    void OnVideoRefused(std::function<void()> noted) { onVideoRefused_ = std::move(noted); }
    // Answers each screen of the chain after a round until the hub shows with the chain ended;
    // false with the screen still open in fault past the frame bound or when a press fails.
    bool AnswerChain(const Pick& pick, Fault& fault);
    // On the training tab: places every free talent point, starts a course when none runs and
    // hires the energy coach of that id (none for 0); false with why in fault.
    bool Train(const Pick& pick, int energyCoachId, Fault& fault);

    // Claims what the player sees is due, as a player does now and then: on the achievements
    // screen the met achievements of a group whose red dot shows, then a reached point reward of
    // the track; on the seven-day track an open day by its video. What was claimed is counted in
    // claims; false with why in fault, also when the star total shown differs from the points of
    // the achievements claimed or a claim was granted twice.
    struct Claims {
        int achievements = 0, pointRewards = 0, days = 0;
    };
    bool ClaimRewards(const Pick& pick, Claims& claims, Fault& fault);

    // Frames a chain may take to reach the hub, 0.1 s each: the All-Star game and the home-run
    // derby, about 35 s of show each at ShowTimeScale times the clock, may close the same chain
    // (the season MVP's show adds about 12 s).
    static constexpr int ChainFrameBound = 1200;
    static constexpr float ShowTimeScale = 4;
    // Frames for the cool-down screen's once-a-second tick to come round.
    static constexpr int CoolDownTickFrames = 120;

private:
    explicit HubPlayer(Platform::Engine& engine);
    // The panel or window of that id the frame holds; null when none.
    const UIFramework::IUIScreenController* Screen(const std::string& screenId) const;
    bool IsOpen(const std::string& screenId) const;
    // The node at that path, screen id first: the screen from the frame, which knows it by id,
    // rather than from a walk of the whole scene; other paths as the driver finds them.
    Platform::GameObject* Find(const std::string& path) const;
    // Whether the node at that path (screen id first) is found and active in the hierarchy.
    bool IsShown(const std::string& path) const;
    // The text of the newest tip on screen; empty when none shows.
    std::string LastTip() const;
    // The chain's screen that waits for an answer; empty when none does.
    std::string WaitingScreen() const;
    bool Press(const std::string& path, std::string_view invariant, Fault& fault);
    bool PressWidget(const Platform::GameObject& widget, const Platform::GameObject& screen, std::string_view invariant,
                     Fault& fault);
    bool PressNode(Platform::GameObject* node, const std::string& path, std::string_view invariant, Fault& fault);
    // Presses a video button and runs frames while the video plays, until its screen closes (and
    // the ads' tap guard has passed) or past the video's bound.
    bool WatchVideo(const std::string& screenId, const std::string& button, Fault& fault);
    // The same for a row's video button, frames run until earned says the reward came.
    bool WatchVideoOn(const Platform::GameObject& button, const Platform::GameObject& screen,
                      const std::function<bool()>& earned, Fault& fault);
    // Runs frames while the video plays, past the ads' tap guard; a video whose reward never came
    // is told to the driver as refused.
    void WaitForReward(const std::function<bool()>& earned);
    // Frames of 0.1 s a video may take: its load, its placeholder and the reward's frame.
    static constexpr int VideoFrameBound = 100;
    // A seeded one of the buttons, each on that screen.
    bool PressOneOf(const std::vector<const Platform::GameObject*>& buttons, const Platform::GameObject& screen,
                    const Pick& pick, std::string_view invariant, Fault& fault);
    bool Answer(const std::string& screenId, const Pick& pick, Fault& fault);
    bool PressClubTarget(Fault& fault);
    bool ChooseDraftClub(const Pick& pick, Fault& fault);
    // A seeded one of the offered choices; no random-event message may wait after it.
    bool ChooseRandomEvent(const Pick& pick, Fault& fault);
    bool AllotExp(const Pick& pick, Fault& fault);
    bool PlayClutch(const Pick& pick, Fault& fault);
    bool PlaceTalentPoints(TrainUI& tab, const Pick& pick, Fault& fault);
    bool StartCourse(TrainUI& tab, const Pick& pick, Fault& fault);
    bool HireCoach(TrainUI& tab, int coachId, Fault& fault);
    bool CloseDraftBoard(Fault& fault);
    bool OpenFromMain(const std::string& button, const std::string& screenId, Fault& fault);
    bool ClaimAchievements(const Pick& pick, Claims& claims, Fault& fault);
    bool ClaimPointReward(Claims& claims, Fault& fault);
    bool ClaimOpenDay(Claims& claims, Fault& fault);
    // Closes the reward window a claim opened, if it shows.
    bool CloseRewards(Fault& fault);
    bool AcceptMPBInvite(Fault& fault);
    bool AcceptNationalInvite(Fault& fault);
    // Closes the review prompt when it shows; false with why in fault when the press fails.
    bool DismissReview(std::string_view invariant, Fault& fault);
    // The upgrade button on show, pressed, and the level checked against the one before.
    std::optional<bool> PressUpgrade(const std::string& screenId, ConfArmorEnum kind, Fault& fault);

    static constexpr double DraftClubsShownAfter = 3.5;  // the club choice's entry, with room to spare
    static constexpr int DraftBoardBoundSeconds = 300;
    static constexpr double TrainEntranceSeconds = 1.0;  // the training tab's entrance, to its last fade
    static constexpr int RewardsOpenFrames = 5;   // a claim's reward window shows within these frames
    static constexpr int RewardsFrameBound = 30;
    static constexpr int FoldFrameBound = 50;  // a group unfolds in at most seven steps of 0.01 s
    // The medal's flight, the star roll-up and the track's fill, with room to spare.
    static constexpr double MedalLandsAfter = 2.5;
    // The box score on screen lists what its record holds; false with what it lists in fault.
    bool CheckBoxScore(Fault& fault);

    static constexpr double InviteFlightSeconds = 3.2;   // the invitation's flight and close, with room
    static constexpr double LetterRevealSeconds = 3.0;   // the letter's reveal of its accept button

    Platform::Engine& engine_;
    std::function<void()> onVideoRefused_;
    std::set<int> claimedTargetYears_;
    int claimedPoints_ = 0;  // the points of the achievements this career claimed
    std::filesystem::path resources_;
    Platform::UI::UISystem ui_;
    Platform::UI::UIDriver driver_;
    UIController* controller_ = nullptr;
    std::vector<std::string> chainScreens_;
};

}  // namespace Pellagon::CareerRun
