/*
 * Draws one row of the name table with a new random generator and joins its two names with the
 * separator.
 */
#include "state/NameGenerator.h"

#include <stdexcept>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfName.h"
#include "platform/Random.h"
#include "state/StateTexts.h"

namespace Pellagon {

std::string NameGenerator::RandomName() {
    const ConfigTable<ConfName>* table = ConfigManger::Instance().GetTable<ConfName>();
    // An empty table must be refused here, as the remainder by rows.size() below would divide by
    // zero.
    if (table == nullptr || table->GetList().empty())
        throw std::runtime_error(std::string(StateTexts::NameTableEmpty));
    const auto& rows = table->GetList();
    std::mt19937 generator = Platform::Random::NewGenerator();
    // The remainder keeps the index in range: a draw of 25 with 10 rows picks index 5.
    const ConfName& row = *rows[generator() % rows.size()];
    return row.FirstName + std::string(StateTexts::NameSeparator) + row.LastName;
}

}  // namespace Pellagon
