#pragma once

#include "platform/Engine.h"
#include "platform/ui/UISystem.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon::Platform::UI {

// Drives the UI as a player would, headless: finds nodes by "ScreenId/child/…", clicks and drags
// through the hit test, types into the selected field, lets time pass, reads texts and saves
// screenshots. Used by tests and the devtools.
class UIDriver {
public:
    struct Click {
        bool done = false;
        std::string message;  // what took the press instead, or why nothing could
    };

    UIDriver(Engine& engine, UISystem& ui) : engine_(engine), ui_(ui) {}

    // The first segment is a template root's id (else any object's name), searched depth first;
    // the rest a path below it. Inactive nodes are found too.
    GameObject* Find(std::string_view path) const;
    // The ids of the templates whose roots are active themselves, in one walk of the scene: cheaper than a
    // Find per screen for a caller that watches many.
    std::vector<std::string> ActiveScreenIds() const;
    // Presses and releases at the centre of the node, if the node (or a node below it) is what the
    // hit test finds there.
    Click ClickOn(std::string_view path);
    // The same for a node the caller found itself (null when none), named by path in the answer.
    Click ClickOn(GameObject* node, std::string_view path);
    // Presses at the node's centre, moves by delta (units of the canvas) in steps, releases; false
    // when the node is not there.
    bool Drag(std::string_view path, Vec2 delta, int steps = 8);
    void Type(const std::string& utf8) { ui_.Events().TextInput(utf8); }
    void Key(ISelectHandler::Key key) { ui_.Events().Key(key); }
    // Runs frames until that much time has passed (at least one frame).
    void Advance(double seconds);
    // The text of the label on the node or the first one below it ("" when there is none).
    std::string ReadText(std::string_view path) const;
    bool Screenshot(const std::filesystem::path& file);
    // The centre of a node in screen pixels.
    Vec2 ScreenCentre(const GameObject& node) const;

private:
    Engine& engine_;
    UISystem& ui_;
};

}  // namespace Pellagon::Platform::UI
