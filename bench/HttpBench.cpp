// The HTTP transport against a server on 127.0.0.1: requests per second with many in flight, and
// what draining a frame's worth of answers costs the main thread.
#include <benchmark/benchmark.h>

#include "fakes/services/LoopbackServer.h"
#include "platform/Engine.h"
#include "platform/net/HttpTransport.h"

#include <chrono>
#include <thread>

namespace {

using namespace Pellagon::Platform;

class Loopback {
public:
    Loopback() {
        server.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello", "text/plain");
        });
        server.Start();
        engine.Dispatcher().Start();
    }

    Net::HttpTransport::Options Options() {
        Net::HttpTransport::Options options;
        options.allowPlainLoopback = true;
        options.loopbackOnly = true;
        options.post = [this](std::function<void()> answer) { engine.Dispatcher().Post(std::move(answer)); };
        return options;
    }

    void SendMany(Net::HttpTransport& transport, int count, int& answered) {
        for (int i = 0; i < count; ++i) {
            Net::HttpRequest request;
            request.url = server.Url("/hello");
            request.timeoutSeconds = 10;
            transport.Send(std::move(request), [&answered](const Net::HttpReply& reply) { answered += reply.ok ? 1 : 0; });
        }
    }

    Pellagon::Testing::LoopbackServer server;
    Engine engine;
};

void BM_LoopbackRequestsInFlight(benchmark::State& state) {
    Loopback loopback;
    Net::HttpTransport transport(loopback.Options());
    const int inFlight = static_cast<int>(state.range(0));
    int answered = 0;
    for (auto _ : state) {
        answered = 0;
        loopback.SendMany(transport, inFlight, answered);
        while (transport.Pending() > 0) {
            loopback.engine.Frame();
            std::this_thread::yield();
        }
        if (answered != inFlight)
            state.SkipWithError("a request failed");
    }
    state.SetItemsProcessed(state.iterations() * inFlight);
}
BENCHMARK(BM_LoopbackRequestsInFlight)->Arg(16)->Arg(64)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

// Only the frame that runs the answers is timed; the transfers complete before it.
void BM_FrameDrainingAnswers(benchmark::State& state) {
    Loopback loopback;
    Net::HttpTransport transport(loopback.Options());
    const int answers = static_cast<int>(state.range(0));
    int answered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        loopback.SendMany(transport, answers, answered);
        while (loopback.engine.Dispatcher().Pending() < static_cast<std::size_t>(answers))
            std::this_thread::yield();
        state.ResumeTiming();
        loopback.engine.Frame();
    }
    if (transport.Pending() != 0)
        state.SkipWithError("answers were left");
    state.counters["answers per frame"] = answers;
}
// Each iteration waits for real transfers outside the timing, so the count is fixed.
BENCHMARK(BM_FrameDrainingAnswers)->Arg(1)->Arg(16)->Arg(64)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
