/*
 * Seeds a default-made generator with a fresh platform seed.
 */
#include "sim/SimRandom.h"

#include "platform/Random.h"

namespace Pellagon::Sim {

SimRandom::SimRandom() { Seed(Platform::Random::NewSeed()); }

}  // namespace Pellagon::Sim
