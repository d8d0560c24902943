#pragma once

namespace Pellagon {

// The answer to a draft sign-up.
enum class DraftError : int {
    AgeTooYoung = 1,
    AlreadySignedUp = 2,
    NotInDraftPeriod = 3,
    OnlyCLBCanAttend = 4,
    Success = 5,
};

}  // namespace Pellagon
