#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Pellagon::Gallery {

class GalleryStage;

// One main state of a screen: the gallery opens a fresh frame with the configuration ready, runs
// show, and takes the picture and the findings of the screen.
struct GalleryState {
    std::string screen;  // the screen id, as RegisterScreenTypes registers it
    std::string name;    // short, for the file name: <screen>-<name>.png
    std::function<void(GalleryStage&)> show;
};

// The one registry: every registered screen has at least one state here.
const std::vector<GalleryState>& GalleryStates();

}  // namespace Pellagon::Gallery
