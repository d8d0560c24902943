/*
 * Takes the event record itself, not an enum value, and uses its Id to find its choices.
 */
#include "foundation/config/extensions/ConfRandomEventExtensions.h"

#include "foundation/config/ConfigManger.h"

namespace Pellagon {

std::vector<ConfRow<ConfRandomEventChoose>> ConfRandomEventExtensions::ChooseList(const ConfRandomEvent& event) {
    return ConfigManger::Instance().GetRandomEventChooseList(event.Id);
}

}  // namespace Pellagon
