/*
 * Reads an honour's name and icon through its ConfHonor row, with RequireRow guarding both reads.
 */
#include "foundation/config/extensions/ConfHonorExtensions.h"

#include "foundation/FoundationPorts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ExtensionRow.h"

namespace Pellagon {

ConfRow<ConfHonor> ConfHonorExtensions::Config(ConfHonorEnum honor) {
    return ConfigManger::Instance().GetConfHonorById(honor);
}

std::string ConfHonorExtensions::Name(ConfHonorEnum honor) {
    return BlankForZero(honor, [&] { return RequireRow(Config(honor), "ConfHonorExtensions", honor).Name(); });
}

const Platform::UI::Sprite& ConfHonorExtensions::Logo(ConfHonorEnum honor) {
    // 0 gets no blank substitute as it does in Name; a value without a row throws before HonorIcon
    // is called.
    return FoundationPorts::Icons.Get()->HonorIcon(RequireRow(Config(honor), "ConfHonorExtensions", honor).GainIcon);
}

}  // namespace Pellagon
