/*
 * Hands out review operations that are already done when the caller gets them; the scripted error
 * and the launch count are static, shared by all client objects.
 */
#include "platform/sdk/StoreReviewClient.h"

namespace Pellagon::Platform::Sdk {
namespace {

struct StandIn {
    int requestError = 0;
    int launches = 0;
};

StandIn& State() {
    static StandIn state;
    return state;
}

}  // namespace

std::shared_ptr<StoreReviewClient::RequestOperation> StoreReviewClient::RequestReviewFlow() {
    // The error is copied in, so a later ScriptRequestError leaves this operation unchanged. done
    // is true even with an error, so callers must check both.
    return std::make_shared<RequestOperation>(RequestOperation{.done = true, .error = State().requestError, .info = {}});
}

std::shared_ptr<StoreReviewClient::LaunchOperation> StoreReviewClient::LaunchReviewFlow(const ReviewInfo&) {
    ++State().launches;
    return std::make_shared<LaunchOperation>(LaunchOperation{.done = true});
}

void StoreReviewClient::ScriptRequestError(int error) { State().requestError = error; }

int StoreReviewClient::Launches() { return State().launches; }

void StoreReviewClient::ResetLaunches() { State().launches = 0; }

}  // namespace Pellagon::Platform::Sdk
