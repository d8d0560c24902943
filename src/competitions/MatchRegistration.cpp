/*
 * Ties each competition class to the number that stands for its kind. The numbers are the union
 * keys by which saves are read, so a kind has to keep its number: swapping two would read a stored
 * competition as the other class.
 */
#include "competitions/MatchRegistration.h"

#include "competitions/CBCMatch.h"
#include "competitions/CLBPlayoffMatch.h"
#include "competitions/CLBRegularMatch.h"
#include "competitions/MPBPlayoffMatch.h"
#include "competitions/MPBRegularMatch.h"
#include "competitions/MiPBPlayoffMatch.h"
#include "competitions/MiPBRegularMatch.h"
#include "competitions/WBCMatch.h"
#include "state/MatchKinds.h"

namespace Pellagon {

void RegisterMatchKinds() {
    MatchKinds::Register<CLBRegularMatch>(0);
    MatchKinds::Register<CLBPlayoffMatch>(1);
    MatchKinds::Register<MiPBRegularMatch>(2);
    MatchKinds::Register<MiPBPlayoffMatch>(3);
    MatchKinds::Register<MPBRegularMatch>(4);
    MatchKinds::Register<MPBPlayoffMatch>(5);
    MatchKinds::Register<CBCMatch>(6);
    MatchKinds::Register<WBCMatch>(7);
}

}  // namespace Pellagon
