/*
 * Funnels the public AsyncGet and AsyncPost forms into AsyncGetInner and AsyncPostInner, which
 * build one request and hand it to the shared transport. The reply comes back through a closure
 * that holds the service only weakly and turns it into the three callback arguments. Header
 * entries are checked before the send; a bad one skips the transport and answers through the same
 * closure by way of the round's gate, so callers see one kind of failure. The state kept between
 * requests is the last POST failure, which decides how loudly the next one is logged.
 */
#include "services/http/HttpService.h"

#include "foundation/core/BaseDebug.h"
#include "foundation/util/Utility.h"
#include "foundation/core/RoundGate.h"
#include "services/ServicesTexts.h"
#include "services/http/ServicesTransport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Pellagon {
namespace {

using Request = Platform::Net::HttpRequest;
using HeaderList = std::vector<std::pair<std::string, std::string>>;

// Header names compare without regard to case. The four-iterator std::equal also compares lengths,
// so a name that is only the start of the other does not match. The unsigned char parameters
// matter: std::tolower is undefined for negative values.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Setting a header again replaces its value.
void SetHeader(HeaderList& headers, std::string_view name, std::string_view value) {
    auto same = std::find_if(headers.begin(), headers.end(), [&](const auto& header) { return SameName(header.first, name); });
    if (same != headers.end())
        same->second = value;
    else
        headers.emplace_back(name, value);
}

// Each entry is split at every colon: the first piece names the header and the second is its
// value, so a value is cut at a second colon. An entry without a colon or a name gives the error.
std::optional<std::string> AddEntries(HeaderList& headers, const HttpService::Headers& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The entry's position is reported counting from 1, so the second of three bad entries
        // reads as 2 of 3. Entries before the bad one are already in the list by then, which does
        // no harm because the caller drops the whole request.
        std::string_view entry = entries[i];
        const std::size_t colon = entry.find(':');
        // Without a colon, find gives npos and substr takes the whole entry, so this line is valid
        // before the check below it.
        std::string_view name = Utility::Trimmed(entry.substr(0, colon));
        if (colon == std::string_view::npos || name.empty())
            return fmt::format(ServicesTexts::BadHeaderEntry, i + 1, entries.size());
        std::string_view rest = entry.substr(colon + 1);
        SetHeader(headers, name, Utility::Trimmed(rest.substr(0, rest.find(':'))));
    }
    return std::nullopt;
}

// Copies the bytes unchanged, zero bytes included; the string is only a container here, not
// decoded text.
std::string AsText(HttpService::Bytes data) { return std::string(data.begin(), data.end()); }

// A request that cannot be sent answers like a failed one, on a later frame.
void AnswerLater(std::function<void(const Platform::Net::HttpReply&)> done, std::string error) {
    // Going through the gate keeps the promise that a callback never runs inside the call that
    // started the request. The error is moved into the closure because the request it came from is
    // gone by then.
    RoundGate::Post([done = std::move(done), error = std::move(error)] {
        Platform::Net::HttpReply reply;
        reply.error = error;
        done(reply);
    });
}

}  // namespace

void HttpService::AsyncGet(std::string_view url, HttpResponseCallback callback, int timeout) {
    AsyncGetInner(url, {}, std::move(callback), timeout);
}

void HttpService::AsyncGet(std::string_view url, const Headers& headers, HttpResponseCallback callback, int timeout) {
    AsyncGetInner(url, headers, std::move(callback), timeout);
}

void HttpService::AsyncPost(std::string_view url, std::string_view data, HttpResponseCallback callback, int timeout) {
    // The body is copied into a string at once, so the caller's view need not outlive this call.
    // An absent content type makes AsyncPostInner use the default one.
    AsyncPostInner(url, std::nullopt, {}, std::string(data), std::move(callback), timeout);
}

void HttpService::AsyncPost(std::string_view url, Bytes data, HttpResponseCallback callback, int timeout) {
    AsyncPostInner(url, std::nullopt, {}, AsText(data), std::move(callback), timeout);
}

void HttpService::AsyncPost(std::string_view url, std::string_view contentType, std::string_view data,
                            HttpResponseCallback callback, int timeout) {
    AsyncPostInner(url, contentType, {}, std::string(data), std::move(callback), timeout);
}

void HttpService::AsyncPost(std::string_view url, std::string_view contentType, Bytes data,
                            HttpResponseCallback callback, int timeout) {
    AsyncPostInner(url, contentType, {}, AsText(data), std::move(callback), timeout);
}

void HttpService::AsyncPost(std::string_view url, const Headers& headers, std::string_view data,
                            HttpResponseCallback callback, int timeout) {
    AsyncPostInner(url, std::nullopt, headers, std::string(data), std::move(callback), timeout);
}

void HttpService::AsyncPost(std::string_view url, const Headers& headers, Bytes data, HttpResponseCallback callback,
                            int timeout) {
    AsyncPostInner(url, std::nullopt, headers, AsText(data), std::move(callback), timeout);
}

void HttpService::AsyncPost(std::string_view url, std::string_view contentType, const Headers& headers,
                            std::string_view data, HttpResponseCallback callback, int timeout) {
    AsyncPostInner(url, contentType, headers, std::string(data), std::move(callback), timeout);
}

void HttpService::AsyncPost(std::string_view url, std::string_view contentType, const Headers& headers, Bytes data,
                            HttpResponseCallback callback, int timeout) {
    AsyncPostInner(url, contentType, headers, AsText(data), std::move(callback), timeout);
}

void HttpService::AsyncGetInner(std::string_view url, const Headers& headers, HttpResponseCallback callback,
                                int timeout) {
    Request request;
    request.url = url;
    request.timeoutSeconds = timeout;
    // The weak pointer lets a reply arrive after the service is destroyed: the callback is then
    // not called at all, so its captures are not touched.
    auto done = [service = Self(), callback = std::move(callback)](const Platform::Net::HttpReply& reply) {
        if (service.expired())
            return;
        if (reply.ok)
            callback(true, reply.body, std::string(ServicesTexts::GetSucceeded));
        else
            callback(false, {}, reply.error);
    };
    // `done` is moved on just one of the two paths, since this branch returns before Send.
    if (auto error = AddEntries(request.headers, headers))
        return AnswerLater(std::move(done), std::move(*error));
    ServicesTransport::Get().Send(std::move(request), std::move(done));
}

void HttpService::AsyncPostInner(std::string_view url, std::optional<std::string_view> contentType,
                                 const Headers& headers, std::string body, HttpResponseCallback callback,
                                 int timeout) {
    Request request;
    request.method = Request::Method::Post;
    request.url = url;
    request.body = std::move(body);
    request.timeoutSeconds = timeout;
    // Set before the caller's entries are added, so an entry such as "content-type: text/plain"
    // replaces both the default and the contentType argument instead of sending the header twice.
    SetHeader(request.headers, ServicesTexts::ContentTypeHeader, contentType.value_or(ServicesTexts::DefaultContentType));
    // The address is copied from the request because the request itself is moved into Send, while
    // a failure still has to be compared by address later. Locking, rather than just testing for
    // expiry as the GET does, keeps the service alive while its failure record is used.
    auto done = [service = Self(), url = request.url, callback = std::move(callback)](const Platform::Net::HttpReply& reply) {
        auto self = service.lock();
        if (!self)
            return;
        if (reply.ok) {
            // A success forgets the last failure, so the same failure after it is a warning again.
            self->lastPostFailure_.reset();
            callback(true, reply.body, {});
            return;
        }
        self->WarnPostFailed({url, reply.error});
        callback(false, {}, reply.error);
    };
    if (auto error = AddEntries(request.headers, headers))
        return AnswerLater(std::move(done), std::move(*error));
    ServicesTransport::Get().Send(std::move(request), std::move(done));
}

std::weak_ptr<HttpService> HttpService::Self() {
    // shared_from_this needs the service to be owned by a shared_ptr already, so requests cannot
    // be started from its constructor.
    return std::static_pointer_cast<HttpService>(shared_from_this());
}

void HttpService::WarnPostFailed(Failure failure) {
    const std::string line = fmt::format(ServicesTexts::LogPostFailed, failure.error);
    // An empty lastPostFailure_ equals no failure, so the first one warns. Only the latest is
    // remembered: failures A, A, B, A give a warning, a debug line, a warning and a warning.
    if (failure == lastPostFailure_) {
        BaseDebug::Log(line);
        return;
    }
    BaseDebug::LogWarning(line);
    lastPostFailure_ = std::move(failure);
}

}  // namespace Pellagon
