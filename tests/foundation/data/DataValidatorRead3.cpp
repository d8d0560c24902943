/*
 * Compiles the readers of slice 3, the last of four slices.
 */
#include "foundation/data/DataValidatorRead.h"

template std::vector<Pellagon::DataTests::DataValidator::TableRead>
Pellagon::DataTests::DataValidator::ReadSlice<3>();
