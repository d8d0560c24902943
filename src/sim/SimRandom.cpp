#include "sim/SimRandom.h"

#include "platform/Random.h"

namespace Pellagon::Sim {

SimRandom::SimRandom() : engine_(Platform::Random::NewSeed()) {}

}  // namespace Pellagon::Sim
