/*
 * Turns date differences and amounts into the figures the contract screens show; Money builds on
 * Number, so both share one separator format.
 */
#include "ui/screens/career/contract/ContractFigures.h"

#include "foundation/util/Utility.h"
#include "ui/screens/career/contract/ContractScreenTexts.h"

#include <algorithm>
#include <chrono>

namespace Pellagon {

int ContractFigures::DaysLeft(const Date& today, const Date& day) {
    // The cast drops a started day: 47 hours give 1, and a day already past gives a negative count
    // that is raised to 0.
    return std::max(0, static_cast<int>(std::chrono::duration_cast<std::chrono::days>(day - today).count()));
}

std::string ContractFigures::Number(int value) { return Utility::ChangeThousandsSeparator(value); }

std::string ContractFigures::Money(int value) { return std::string(ContractScreenTexts::MoneyPrefix) + Number(value); }

}  // namespace Pellagon
