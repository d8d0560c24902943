/*
 * Builds one table of factors on first use and hands it out read-only; Resolve looks up its keys
 * through get and copies the values into a struct, leaving out T::dh.
 */
#include "sim/GameAttributeKey.h"

#include <array>

#include "sim/SimTexts.h"

namespace Pellagon::Sim {

GameAttributeKey::GameAttributeKey() {
    namespace T = SimTexts;
    for (std::string_view key :
         {T::dh, T::foulFactor, T::groundFactor, T::lineFactor, T::flyFactor, T::powerFactor, T::stealFactor,
          T::throwOutFactor, T::strikeFactor, T::balkFactor, T::wildPitchFactor, T::passedBallFactor,
          T::hitByPitchFactor, T::swingFactor, T::contactFactor, T::hitFactor})
        factorDict.emplace(std::string(key), 1.0f);
}

const GameAttributeKey& GameAttributeKey::Inst() {
    // A function-local static is initialised once even when several threads ask for it at the same
    // time.
    static const GameAttributeKey instance;
    return instance;
}

float GameAttributeKey::get(std::string_view key) const {
    auto it = factorDict.find(std::string(key));
    return it == factorDict.end() ? 0.0f : it->second;
}

GameAttributeKey::Factors GameAttributeKey::Resolve() const {
    namespace T = SimTexts;
    // Values bind to the fields of Factors by position, so this order has to match the
    // declaration; swapping two floats would still compile.
    return {get(T::foulFactor),       get(T::groundFactor),     get(T::lineFactor),  get(T::flyFactor),
            get(T::powerFactor),      get(T::stealFactor),      get(T::throwOutFactor), get(T::strikeFactor),
            get(T::balkFactor),       get(T::wildPitchFactor),  get(T::passedBallFactor),
            get(T::hitByPitchFactor), get(T::swingFactor),      get(T::contactFactor), get(T::hitFactor)};
}

}  // namespace Pellagon::Sim
