#pragma once

namespace Pellagon::Testing {

// Registers every configuration table as shipped; a table already registered is kept.
void UseShippedTables();

}  // namespace Pellagon::Testing
