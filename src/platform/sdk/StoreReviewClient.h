#pragma once

#include <memory>

namespace Pellagon::Platform::Sdk {

// The store's in-app review as far as the game uses it: request a review flow, then launch it
// with the information the request gave; both asynchronous. This build has no store: the request
// completes at once with the error code a test scripts (0, no error, by default), and a launch
// completes at once and is only counted. Main thread only.
class StoreReviewClient {
public:
    struct ReviewInfo {};
    struct RequestOperation {
        bool done = false;
        int error = 0;  // 0: no error
        ReviewInfo info;
    };
    struct LaunchOperation {
        bool done = false;
    };

    std::shared_ptr<RequestOperation> RequestReviewFlow();
    std::shared_ptr<LaunchOperation> LaunchReviewFlow(const ReviewInfo& info);

    // Test seams: the error the next requests complete with, and the launches so far.
    static void ScriptRequestError(int error);
    static int Launches();
    static void ResetLaunches();
};

}  // namespace Pellagon::Platform::Sdk
