// The window: SDL's mouse events reach the buttons under them, with SDL's dummy video driver and
// with a real X server (Xvfb) clicked by xdotool.
#include "UITestFixture.h"

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Window.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <sys/wait.h>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

namespace Pellagon::Platform::UI::Testing {
namespace {

// Half the size of the 720x1440 canvas in each direction, so the 300x200 button covers 150x100
// window pixels. The click positions in the tests depend on this.
constexpr int kWidth = 360;
constexpr int kHeight = 720;

// A window showing one button in the middle of a canvas; counts its clicks.
struct WindowScene {
    // Declared before ui and therefore destroyed after it, because the UI system is built on this
    // engine.
    Engine engine{Engine::Options{.headless = false}};
    std::unique_ptr<UISystem> ui;
    int clicks = 0;

    bool Open() {
        ui = std::make_unique<UISystem>(engine, UISystem::Options{.headless = false, .width = kWidth, .height = kHeight});
        // A UI system asked for a window can still come up headless. The scene then stays empty,
        // and the caller must stop.
        if (ui->Headless())
            return false;
        GameObject& root = engine.ActiveScene().CreateObject("Canvas");
        RectOf(root);
        root.AddComponent<Canvas>();
        root.AddComponent<GraphicRaycaster>();
        GameObject& button = root.AddChild("button");
        RectTransform& rect = RectOf(button);
        rect.SetSizeDelta({300, 200});  // centred: window pixels 105..255 by 310..410
        button.AddComponent<Image>();
        // The handler holds this scene's address, so the scene must not be copied or moved after
        // Open.
        button.AddComponent<Button>().onClick.Add([this] { ++clicks; });
        engine.Frame();
        return true;
    }
};

void PushButton(Uint32 type, Uint32 windowId, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = windowId;
    event.button.button = SDL_BUTTON_LEFT;
    // The state has to agree with the event type, since SDL delivers both in a real click.
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    // SDL copies the event into its queue, so the local one may go out of scope.
    SDL_PushEvent(&event);
}

TEST(WindowTest, APushedClickAtAButtonsWindowPositionClicksIt) {
    EngineLog::SetStderrEnabled(false);
    // Set before the scene opens, because SDL picks its driver when its video part starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowScene scene;
    ASSERT_TRUE(scene.Open()) << "SDL's dummy video driver opens a window";
    Uint32 id = scene.ui->GetWindow()->Id();
    PushButton(SDL_MOUSEBUTTONDOWN, id, 20, 20);  // outside the button
    PushButton(SDL_MOUSEBUTTONUP, id, 20, 20);
    // The middle of the 360x720 window, inside the button.
    PushButton(SDL_MOUSEBUTTONDOWN, id, 180, 360);
    PushButton(SDL_MOUSEBUTTONUP, id, 180, 360);
    // One frame handles all four events. A count of one shows that the first press and release
    // missed the button and the second pair hit it.
    scene.engine.Frame();
    EXPECT_EQ(scene.clicks, 1);
    unsetenv("SDL_VIDEODRIVER");
    EngineLog::SetStderrEnabled(true);
}

// An idle window presents nothing new; what changes the look, and an expose, draw one frame each.
TEST(WindowTest, AWindowDrawsOnlyAFrameThatLooksDifferentOrWasExposed) {
    EngineLog::SetStderrEnabled(false);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowScene scene;
    ASSERT_TRUE(scene.Open());
    GameObject& root = *scene.engine.ActiveScene().Roots().front();
    Text& label = root.AddChild("label").AddComponent<Text>();
    label.SetText("Ready");
    // Open added the button before the label was created, so it is the first child.
    GameObject& button = *root.Children().front();
    // Draws the new label now, so that it is not counted as a change in the first idle check.
    scene.engine.Frame();
    // Runs three frames and returns how many were drawn. After a single change the answer must be
    // 1: the first frame draws it and the other two find nothing new.
    const auto idle = [&] {
        const std::uint64_t before = scene.ui->DrawCount();
        for (int i = 0; i < 3; ++i)
            scene.engine.Frame();
        return scene.ui->DrawCount() - before;
    };
    EXPECT_EQ(idle(), 0u);
    // The changes run in this order and add up. Hiding the button comes after the changes made to
    // it, since a hidden button's colour or place alters nothing on screen. The expose comes last
    // and must cause a drawing although the scene is the same.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"colour", [&] { button.GetComponent<Image>()->SetColor({1, 0, 0, 1}); }},
        {"place", [&] { RectOf(button).SetAnchoredPosition({10, 0}); }},
        {"size", [&] { RectOf(button).SetSizeDelta({200, 200}); }},
        {"text", [&] { label.SetText("Go"); }},
        {"font size", [&] { label.fontSize = 40; }},
        {"hidden", [&] { button.SetActive(false); }},
        {"expose", [&] {
             SDL_Event event{};
             event.type = SDL_WINDOWEVENT;
             event.window.windowID = scene.ui->GetWindow()->Id();
             event.window.event = SDL_WINDOWEVENT_EXPOSED;
             SDL_PushEvent(&event);
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(idle(), 1u) << name;
    }
    unsetenv("SDL_VIDEODRIVER");
    EngineLog::SetStderrEnabled(true);
}

bool Installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// The server gets no stream of ours (a test runner waits for its output pipe to close) and ends
// with the test process, even one a sanitizer stops.
pid_t Spawn(std::vector<std::string> args) {
    // The pointers lead into args, which must stay alive and unchanged until execvp. The list has
    // to end with a null pointer.
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    // The parent returns here, with 0 for a failed fork, and only the child goes on. A program
    // that cannot be executed still yields a process id, as its child ends later with status 127.
    if (pid != 0)
        return pid < 0 ? 0 : pid;
    // Set in the child, because a process does not inherit this setting through fork; it does last
    // through the exec below.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    int quiet = open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd)
        dup2(quiet, fd);
    execvp(argv[0], argv.data());
    // _exit skips the exit handlers and the buffered output that the child copied from the test
    // process.
    _exit(127);
}

TEST(WindowTest, UnderXvfbTheRealWindowOpensAtItsSizeAndARealClickClicksIt) {
    if (!Installed("Xvfb") || !Installed("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are not installed (scripts/setup installs them)";
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "the X11 window draws through Mesa's software GL driver, whose own threads "
                    "ThreadSanitizer reports; the window code runs under the other sanitizers";
#endif
    std::string display = ":";
    // Gives a display from 90 to 139, so that test processes running side by side seldom choose
    // the same one. Process 12345 gets 12345 % 50 = 45 and uses :135.
    display += std::to_string(90 + getpid() % 50);
    pid_t server = Spawn({"Xvfb", display, "-screen", "0", "800x1000x24", "-nolisten", "tcp"});
    ASSERT_NE(server, 0) << "Xvfb did not start";
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    bool opened = false;
    // The server needs a moment before it accepts connections. xdotool succeeds once it does, and
    // fifty tries with pauses of 100 ms allow at least five seconds.
    for (int attempt = 0; attempt < 50 && !opened; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        opened = std::system(("xdotool getmouselocation >/dev/null 2>&1")) == 0;
    }
    ASSERT_TRUE(opened) << "the X server on " << display << " did not come up";

    {
#ifdef __SANITIZE_ADDRESS__
        // The X11 and D-Bus libraries that SDL loads keep allocations past its shutdown; what
        // this thread allocates here is left out of the leak check, the other checks still run.
        __lsan::ScopedDisabler notLeakChecked;
#endif
        EngineLog::SetStderrEnabled(false);
        WindowScene scene;
        ASSERT_TRUE(scene.Open()) << "the window opens on the X server";
        SDL_Window* window = SDL_GetWindowFromID(scene.ui->GetWindow()->Id());
        int w = 0, h = 0;
        // About 400 ms of frames let the X server show and size the window before its size is
        // read.
        for (int i = 0; i < 20; ++i) {
            scene.engine.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        SDL_GetWindowSize(window, &w, &h);
        EXPECT_EQ(w, kWidth);
        EXPECT_EQ(h, kHeight);
        // The closing & puts xdotool in the background, so the loop below can keep running frames
        // while the click happens. --sync waits for the window to be found, and the pause between
        // press and release gives the loop time to see them separately.
        std::string click = "xdotool search --sync --name Pellagon mousemove --window %1 180 360 sleep 0.2 "
                            "mousedown 1 sleep 0.1 mouseup 1 >/dev/null 2>&1 &";
        ASSERT_EQ(std::system(click.c_str()), 0);
        // The loop stops at the first click, or after ten seconds if none arrives, so a lost click
        // fails the check instead of hanging the test.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (scene.clicks == 0 && std::chrono::steady_clock::now() < deadline) {
            scene.engine.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(scene.clicks, 1);
        EngineLog::SetStderrEnabled(true);
    }
    // The scene has gone out of scope by now. This order matters because Xlib by default ends the
    // whole process when its server disappears under an open connection.
    kill(server, SIGTERM);
    // Waits until the server has really ended and collects its status, so it does not linger as a
    // zombie.
    waitpid(server, nullptr, 0);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
}

}  // namespace
}  // namespace Pellagon::Platform::UI::Testing
