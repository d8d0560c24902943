/*
 * Sends HTTP requests with libcurl on one background thread, which the first Send starts. Send
 * queues a transfer under the mutex and wakes the thread; Run takes the queue, Begin checks and
 * starts each transfer, and Finish collects those that are done. Replies go through options.post,
 * which decides where the callback runs. Shutdown stops and joins the thread before freeing the
 * multi handle, and drops answers that have not run yet.
 */
#include "platform/net/HttpTransport.h"

#include "platform/net/NetTexts.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace Pellagon::Platform::Net {
namespace {

constexpr long kMaxConnectionsPerHost = 6;

void InitCurlOnce() {
    // The static local makes this run once per process, however many transports there are, even
    // when several threads arrive together.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // A part that is absent or cannot be read gives an empty string. On success curl allocates the
    // text, so it is copied and then released with curl_free.
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK)
        return {};
    std::string value(text);
    curl_free(text);
    return value;
}

// Lives on the heap behind a unique_ptr because curl keeps raw pointers to it, to its URL handle
// and to the request body. It must not move while its easy handle is in use.
struct Transfer {
    HttpRequest request;
    std::function<void(const HttpReply&)> done;
    UrlHandle url;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    std::size_t cap = 0;
    bool overCap = false;

    // This body runs before the members are destroyed, so the easy handle goes first, while the
    // URL, headers and body it points to still exist.
    ~Transfer() {
        if (easy)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // A reply of exactly the cap is accepted: with a cap of 10 and 8 bytes held, 2 more fit and 3
    // end the transfer.
    if (transfer.received.size() + bytes > transfer.cap) {
        transfer.overCap = true;
        return 0;  // ends the transfer with a write error
    }
    transfer.received.append(data, bytes);
    return bytes;
}

// Parses the address into the transfer; says why the options refuse it, if they do.
std::optional<std::string> Refusal(Transfer& transfer, const HttpTransport::Options& options) {
    // The parsed handle is kept and given to curl in Configure, so the address checked here is the
    // one requested, with no second parse that might read it differently.
    transfer.url.reset(curl_url());
    if (!transfer.url || curl_url_set(transfer.url.get(), CURLUPART_URL, transfer.request.url.c_str(), 0) != CURLUE_OK)
        return std::string(NetTexts::MalformedUrl);
    const std::string scheme = UrlPart(transfer.url.get(), CURLUPART_SCHEME);
    const bool loopback = UrlPart(transfer.url.get(), CURLUPART_HOST) == NetTexts::Loopback;
    if (options.loopbackOnly && !loopback)
        return std::string(NetTexts::RefusedHost);
    // Plain HTTP needs both a loopback host and the option; any other scheme except HTTPS is
    // refused.
    const bool plainAllowed = scheme == NetTexts::Http && loopback && options.allowPlainLoopback;
    if (scheme != NetTexts::Https && !plainAllowed)
        return std::string(NetTexts::RefusedScheme);
    return std::nullopt;
}

std::string HeaderLine(const std::pair<std::string, std::string>& header) {
    // "Name:" would remove the header; "Name;" sends it empty.
    if (header.second.empty())
        return header.first + ";";
    return header.first + ": " + header.second;
}

bool Configure(Transfer& transfer, const HttpTransport::Options& options) {
    transfer.easy = curl_easy_init();
    if (!transfer.easy)
        return false;
    for (const auto& header : transfer.request.headers)
        transfer.headers = curl_slist_append(transfer.headers, HeaderLine(header).c_str());
    CURL* easy = transfer.easy;
    // Failures are gathered in ok, so one option that curl refuses fails the whole transfer
    // instead of sending it with weaker settings.
    bool ok = curl_easy_setopt(easy, CURLOPT_CURLU, transfer.url.get()) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, NetTexts::AllowedProtocols) == CURLE_OK;
    // Keeps curl from using signals for its timeouts, which would be unsound in a program with
    // several threads.
    ok &= curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_TIMEOUT, transfer.request.timeoutSeconds) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2)) == CURLE_OK;
    if (!options.caFile.empty())
        ok &= curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str()) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers) == CURLE_OK;
    // Stops a reply early when the server announces its size; Receive enforces the same limit on
    // the bytes that actually arrive.
    ok &= curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxReplyBytes)) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
    if (transfer.request.method == HttpRequest::Method::Post) {
        const std::string& body = transfer.request.body;
        ok &= curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK;
        ok &= curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size())) == CURLE_OK;
        // Curl does not copy this body, so the request must stay unchanged until the transfer
        // ends. The size is set explicitly, so the body may contain zero bytes.
        ok &= curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data()) == CURLE_OK;
    } else {
        ok &= curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    }
    transfer.cap = options.maxReplyBytes;
    return ok;
}

HttpReply Outcome(Transfer& transfer, CURLcode result) {
    HttpReply reply;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &reply.status);
    // Tested first, since stopping in Receive would otherwise be reported as a plain write error.
    if (transfer.overCap || result == CURLE_FILESIZE_EXCEEDED) {
        reply.error = fmt::format(NetTexts::ReplyTooLarge, transfer.cap);
    } else if (result != CURLE_OK) {
        // libcurl's detailed text names the host; its summary does not.
        reply.error = curl_easy_strerror(result);
    } else if (reply.status < 200 || reply.status > 299) {
        // Redirects land here too, because curl does not follow them unless told to.
        reply.error = fmt::format(NetTexts::BadStatus, reply.status);
    } else {
        reply.ok = true;
        reply.body = std::move(transfer.received);
    }
    return reply;
}

HttpReply Failure(std::string error) {
    HttpReply reply;
    reply.error = std::move(error);
    return reply;
}

}  // namespace

struct HttpTransport::Impl {
    Options options;
    // Cleared by Shutdown: an answer already posted but not yet run is dropped.
    std::shared_ptr<std::atomic<bool>> answering = std::make_shared<std::atomic<bool>>(true);
    // Counts requests whose answer has not run yet. It is shared with the posted answers, which
    // may run after the transport is gone.
    std::shared_ptr<std::atomic<std::size_t>> pending = std::make_shared<std::atomic<std::size_t>>(0);

    std::mutex mutex;  // guards incoming, stopping and the start of the thread
    std::vector<std::unique_ptr<Transfer>> incoming;
    bool stopping = false;
    // Created before the thread starts and freed after it is joined. Meanwhile other threads only
    // call curl_multi_wakeup on it, which curl permits.
    CURLM* multi = nullptr;
    std::thread thread;

    // The network thread's own.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;

    void Answer(Transfer& transfer, HttpReply reply) {
        // Captures the shared flags and not this, so the posted function does not depend on the
        // transport's lifetime.
        options.post([answering = answering, pending = pending, done = std::move(transfer.done),
                      reply = std::move(reply)] {
            // Counted down before the callback, so done no longer sees its own request in Pending,
            // and also when the answer is dropped.
            --*pending;
            if (*answering)
                done(reply);
        });
    }

    void Begin(std::unique_ptr<Transfer> transfer) {
        // A refused request never reaches the network, yet its caller is answered through the same
        // route as any other.
        if (auto refusal = Refusal(*transfer, options))
            return Answer(*transfer, Failure(std::move(*refusal)));
        if (!Configure(*transfer, options) || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK)
            return Answer(*transfer, Failure(std::string(NetTexts::TransferSetupFailed)));
        CURL* easy = transfer->easy;
        // Keyed by the easy handle, which is what curl's completion messages carry.
        running.emplace(easy, std::move(transfer));
    }

    void Finish() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            auto found = running.find(message->easy_handle);
            if (found == running.end())
                continue;
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            running.erase(found);
            curl_multi_remove_handle(multi, transfer->easy);
            Answer(*transfer, Outcome(*transfer, message->data.result));
        }
    }

    void Run() {
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> fresh;
            {
                std::lock_guard lock(mutex);
                if (stopping)
                    break;
                // Taking the whole queue at once keeps the lock short, so Send does not wait while
                // transfers are set up.
                fresh.swap(incoming);
            }
            for (auto& transfer : fresh)
                Begin(std::move(transfer));
            int active = 0;
            curl_multi_perform(multi, &active);
            Finish();
            // Sleeps until there is network activity or a wakeup, for at most a second. A wakeup
            // sent before this call is not lost: it makes the poll return at once.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Transfers still running at shutdown end without an answer. They leave the multi handle
        // before clear() destroys their easy handles.
        for (auto& entry : running)
            curl_multi_remove_handle(multi, entry.first);
        running.clear();
    }
};

HttpTransport::HttpTransport(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

HttpTransport::~HttpTransport() { Shutdown(); }

void HttpTransport::Send(HttpRequest request, std::function<void(const HttpReply&)> done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    std::lock_guard lock(impl_->mutex);
    // After Shutdown the request is dropped and done is never called.
    if (impl_->stopping)
        return;
    if (!impl_->thread.joinable()) {
        InitCurlOnce();
        impl_->multi = curl_multi_init();
        // Like a browser: more requests to one server wait for a free connection instead of
        // flooding it with connections.
        curl_multi_setopt(impl_->multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
        // The new thread's first step is to take the mutex, so it waits until this Send has queued
        // its transfer.
        impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
    }
    impl_->incoming.push_back(std::move(transfer));
    // Raised while the lock is held, so the network thread cannot take the transfer and answer it
    // before it is counted.
    ++*impl_->pending;
    curl_multi_wakeup(impl_->multi);
}

std::size_t HttpTransport::Pending() const {
    std::lock_guard lock(impl_->mutex);
    // Requests dropped at shutdown are never counted down, so the counter means nothing after
    // that.
    return impl_->stopping ? 0 : impl_->pending->load();
}

void HttpTransport::Shutdown() {
    {
        std::lock_guard lock(impl_->mutex);
        // Makes a second call harmless, such as the destructor's after an explicit Shutdown.
        if (impl_->stopping)
            return;
        impl_->stopping = true;
        impl_->incoming.clear();
        // Without this wakeup the thread could sleep out its poll before it sees stopping.
        if (impl_->multi)
            curl_multi_wakeup(impl_->multi);
    }
    *impl_->answering = false;
    // The mutex is already released here; holding it would deadlock, as Run needs it to read
    // stopping.
    if (impl_->thread.joinable())
        impl_->thread.join();
    if (impl_->multi)
        curl_multi_cleanup(impl_->multi);
    impl_->multi = nullptr;
}

}  // namespace Pellagon::Platform::Net
