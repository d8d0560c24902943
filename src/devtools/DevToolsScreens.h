#pragma once

namespace Pellagon {

// Makes the developer tools' screens and rows known to the templates.
void RegisterDevToolsScreenTypes();

}  // namespace Pellagon
