#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UIDriver.h"
#include "platform/ui/UISystem.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "state/GameState.h"

namespace Pellagon {
class TrainUI;
class UIController;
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
    // The cool-down screen's video button; false with the answer in fault.
    bool ClearCoolDown(Fault& fault);
    // Answers each screen of the chain after a round until the hub shows with the chain ended;
    // false with the screen still open in fault past the frame bound or when a press fails.
    bool AnswerChain(const Pick& pick, Fault& fault);
    // On the training tab: places every free talent point, starts a course when none runs and
    // hires the energy coach of that id (none for 0); false with why in fault.
    bool Train(const Pick& pick, int energyCoachId, Fault& fault);

    // Frames a chain may take to reach the hub, 0.1 s each: the All-Star game and the home-run
    // derby, about 35 s of show each at ShowTimeScale times the clock, may close the same chain.
    static constexpr int ChainFrameBound = 1200;
    static constexpr float ShowTimeScale = 4;

private:
    explicit HubPlayer(Platform::Engine& engine);
    bool IsOpen(const std::string& screenId) const;
    // Whether the node at that path (screen id first) is found and active in the hierarchy.
    bool IsShown(const std::string& path) const;
    // The text of the newest tip on screen; empty when none shows.
    std::string LastTip() const;
    // The chain's screen that waits for an answer; empty when none does.
    std::string WaitingScreen() const;
    bool Press(const std::string& path, std::string_view invariant, Fault& fault);
    // A seeded one of the buttons, each on that screen.
    bool PressOneOf(const std::vector<const Platform::GameObject*>& buttons, const Platform::GameObject& screen,
                    const Pick& pick, std::string_view invariant, Fault& fault);
    bool Answer(const std::string& screenId, const Pick& pick, Fault& fault);
    bool ChooseDraftClub(const Pick& pick, Fault& fault);
    bool AllotExp(const Pick& pick, Fault& fault);
    bool PlaceTalentPoints(TrainUI& tab, const Pick& pick, Fault& fault);
    bool StartCourse(TrainUI& tab, const Pick& pick, Fault& fault);
    bool HireCoach(TrainUI& tab, int coachId, Fault& fault);
    bool CloseDraftBoard(Fault& fault);
    bool AcceptMPBInvite(Fault& fault);
    bool AcceptNationalInvite(Fault& fault);

    static constexpr double DraftClubsShownAfter = 3.5;  // the club choice's entry, with room to spare
    static constexpr int DraftBoardBoundSeconds = 300;
    // The box score on screen lists what its record holds; false with what it lists in fault.
    bool CheckBoxScore(Fault& fault);

    static constexpr double InviteFlightSeconds = 3.2;   // the invitation's flight and close, with room
    static constexpr double LetterRevealSeconds = 3.0;   // the letter's reveal of its accept button

    Platform::Engine& engine_;
    std::filesystem::path resources_;
    Platform::UI::UISystem ui_;
    Platform::UI::UIDriver driver_;
    UIController* controller_ = nullptr;
    std::vector<std::string> chainScreens_;
};

}  // namespace Pellagon::CareerRun
