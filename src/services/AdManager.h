#pragma once

#include "foundation/core/SceneSingleton.h"

namespace Pellagon {

// The rewarded-video ads. This build carries no ads SDK: initialising notes it in the log, and no
// video event is ever raised.
class AdManager : public SceneSingleton<AdManager> {
public:
    void InitAd();
};

}  // namespace Pellagon
