#pragma once

namespace Pellagon {

// Makes the developer tools' screens known to the screen frame; the executables call it beside
// RegisterScreenTypes, which cannot see this layer.
void RegisterDevToolsScreenTypes();

}  // namespace Pellagon
