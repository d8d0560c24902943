#pragma once

namespace Pellagon {

// Registers the eight kinds of competition with their union keys (MatchKinds), so that saves
// read them and the competitions record builds them. Call once at start-up, before any role's
// career file is loaded; calling again changes nothing.
void RegisterMatchKinds();

}  // namespace Pellagon
