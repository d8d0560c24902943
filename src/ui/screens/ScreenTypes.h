#pragma once

namespace Pellagon {

// Makes every screen controller known to the templates under its screen id.
void RegisterScreenTypes();

}  // namespace Pellagon
