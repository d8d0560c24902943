#pragma once

#include "foundation/config/records/ConfContract.h"
#include "state/ContractData.h"
#include "state/Date.h"

#include <string>

namespace Pellagon {

// The figures of a contract as the list and the papers write them: 32-bit integer arithmetic,
// every division cut toward zero.
class ContractFigures {
public:
    // The contract's own weekly pay over a year, in whole thousands.
    static int AnnualSalary(int weeklySalary) { return weeklySalary * 365 / 7000 * 1000; }
    static int TermYears(const ConfContract& row) { return row.TermDays / 365; }
    // The row's weekly salary over a year plus the sign bonus, in whole thousands.
    static int TotalValue(const ConfContract& row) { return (row.BaseSalary * 365 / 7 + row.SignBonus) / 1000 * 1000; }
    // Whole days from today to the day, never below 0.
    static int DaysLeft(const Date& today, const Date& day);

    // The shared number format, and the money prefix before it.
    static std::string Number(int value);
    static std::string Money(int value);
};

}  // namespace Pellagon
