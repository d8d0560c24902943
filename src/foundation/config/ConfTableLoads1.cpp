/*
 * Compiles slice 1: the loads of Conf7Days through ConfShopDaily, places 17 to 33.
 */
#include "foundation/config/ConfTableLoadSlice.h"

template std::vector<Pellagon::ConfTableLoad> Pellagon::ConfTableLoadSlice<1>();
