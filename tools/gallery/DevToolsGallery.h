#pragma once

#include <vector>

#include "GalleryStates.h"

namespace Pellagon::Gallery {

// The states of the developer tools, appended to the others.
std::vector<GalleryState> WithDevToolsStates(std::vector<GalleryState> states);

}  // namespace Pellagon::Gallery
