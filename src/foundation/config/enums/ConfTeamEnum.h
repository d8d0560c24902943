#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// Every club and national team (ConfTeam ids): the first league 101-160 (N_), the second league
// 201-230 (A_), the top league 301-330, national teams 10001-10021 (W_), regional teams 20001-20004 (Z_).
PELLAGON_NAMED_ENUM(ConfTeamEnum,
    (NONE, 0), (N_ALA, 101), (N_GEO), (N_LSU), (N_FLO), (N_TEN), (N_TAM), (N_AUB), (N_KEN), (N_ARK),
    (N_MSE), (N_MIS), (N_SCA), (N_OMS), (N_VAN), (N_TEX), (N_OHS), (N_MIC), (N_PNS), (N_WIS),
    (N_PUR), (N_MST), (N_IND), (N_ILL), (N_IOW), (N_NEB), (N_NOR), (N_MAR), (N_MIN), (N_USC),
    (N_ORE), (N_KAN), (N_KST), (N_BAY), (N_BYUC), (N_OKL), (N_TTC), (N_WVI), (N_TCU), (N_OKS),
    (N_IST), (N_BYU), (N_CIN), (N_UCF), (N_HOU), (N_COL), (N_DUK), (N_NCA), (N_NCS), (N_VIR),
    (N_VIT), (N_MIA), (N_FST), (N_CLE), (N_PIT), (N_SYR), (N_LOU), (N_NDE), (N_BOC), (N_GTC),
    (N_WAF), (A_BUF, 201), (A_CHA), (A_COL), (A_DUR), (A_GWN), (A_IND), (A_IOW), (A_JAX), (A_LHV),
    (A_LOU), (A_MEM), (A_NAS), (A_NOR), (A_OMA), (A_RCH), (A_SWB), (A_STP), (A_SYR), (A_TOL),
    (A_WOR), (A_ABQ), (A_ELP), (A_LVG), (A_OKC), (A_REN), (A_RRK), (A_SAC), (A_SLC), (A_SUG),
    (A_TAC), (NYY, 301), (BAL), (LAD), (ATL), (AZ), (PHI), (OAS), (BOS), (HOU), (SD), (CLE), (SEA),
    (MIN), (COL), (MIL), (SF), (TEX), (CIN), (CHC), (KC), (LAA), (STL), (DET), (PIT), (TOR), (TC),
    (TA), (WSH), (SOX), (NYM), (W_JPN, 10001), (W_USA), (W_KOR), (W_CHN), (W_TPE), (W_CUB), (W_DOM),
    (W_VEN), (W_PUR), (W_MEX), (W_NLD), (W_ISR), (W_CAN), (W_ITA), (W_COL), (W_AUS), (W_CZE),
    (W_GBR), (W_PAN), (W_NIC), (W_NZL), (Z_AMERICA, 20001), (Z_EUROPE), (Z_ASIA), (Z_OTHERREGION))

}  // namespace Pellagon
