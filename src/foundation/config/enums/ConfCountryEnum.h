#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The countries (ConfCountry ids): ISO 3166-1 alpha-2 names with their ISO numeric codes.
PELLAGON_NAMED_ENUM(ConfCountryEnum,
    (US, 840), (KR, 410), (JP, 392), (MX, 484), (CN, 156), (CA, 124), (DO, 214), (CU, 192),
    (PR, 630), (VE, 862), (TW, 158), (IL, 376), (NI, 558), (NL, 528), (PA, 591), (GB, 826),
    (AU, 36), (FR, 250), (ZA, 710), (BE, 56), (PH, 608), (ES, 724), (NZ, 554), (SE, 752), (DE, 276),
    (PT, 620), (IT, 380), (IE, 372), (NO, 578), (CO, 170), (AT, 40), (CL, 152), (CZ, 203),
    (TH, 764), (AR, 32), (IN, 356), (ZW, 716), (SK, 703), (FI, 246), (DK, 208), (PY, 600))

}  // namespace Pellagon
