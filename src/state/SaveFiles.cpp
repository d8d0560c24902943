#include "state/SaveFiles.h"

#include "state/StateTexts.h"

namespace Pellagon::Data {

std::string SaveFiles::Account() { return std::string(StateTexts::AccountFile); }
std::string SaveFiles::Summary(int roleId) { return std::string(StateTexts::SummaryFilePrefix) + std::to_string(roleId); }
std::string SaveFiles::Career(int roleId) { return std::string(StateTexts::CareerFilePrefix) + std::to_string(roleId); }

}  // namespace Pellagon::Data
