#pragma once

namespace Pellagon {

// Makes every screen controller known to the templates under its screen id.
void RegisterScreenTypes();

// Each folder of screens registers its own, so no one unit instantiates them all.
void RegisterFlowScreenTypes();
void RegisterSeasonFlowScreenTypes();
void RegisterCareerScreenTypes();
void RegisterTrainingScreenTypes();
void RegisterEventScreenTypes();

}  // namespace Pellagon
