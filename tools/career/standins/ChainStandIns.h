#pragma once

#include "career/popups/PopProperties.h"
#include "standins/PopStandIn.h"

// Headless stand-ins under the class names of the screens the chain after a round opens. Each
// keeps its record and goes on with the chain when its next button is pressed; those that change
// the career do it as the real screen does.
namespace Pellagon::Testing {

class RandomChooseUI : public PopStandIn<RandomChooseUIProperties> {};

// Makes every stand-in known to the screen templates under its screen id.
void RegisterChainStandIns();

}  // namespace Pellagon::Testing
