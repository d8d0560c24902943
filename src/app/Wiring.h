#pragma once

#include <ostream>

// The one place that fills the doors upward: every port of every layer's <Layer>Ports.h. A new
// port is filled here too.
namespace Pellagon::Wiring {

// Fills every port with the game's own filler. Call once at start-up, before the start scene is
// built.
void FillPorts();

// The start-up check: true when every port is filled. Otherwise each empty port is an error
// through BaseDebug naming its layer and name, and one line on `out` names them all.
bool CheckPorts(std::ostream& out);

}  // namespace Pellagon::Wiring
