#pragma once

#include "foundation/core/Singleton.h"

namespace Pellagon {

// The social network's SDK. This build carries none: initialising only notes it in the log.
class SocialSdkManager : public Singleton<SocialSdkManager> {
public:
    void InitSocialSdk();

private:
    friend class Singleton<SocialSdkManager>;
    SocialSdkManager() = default;
};

}  // namespace Pellagon
