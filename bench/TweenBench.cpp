// Speed of the tween engine: one step of 1,000 running tweens (float values, the default easing),
// and of 100 sequences of ten steps each.
#include <benchmark/benchmark.h>

#include "platform/tween/TweenEngine.h"

#include <vector>

namespace {

using namespace Pellagon::Platform;

void BM_StepThousandTweens(benchmark::State& state) {
    TweenEngine tweens;
    // Sized up front and never resized, because the tweens' lambdas hold references to its
    // elements.
    std::vector<float> values(1000);
    // The endless yoyo loop keeps the tweens from finishing, so late steps have as much to do as
    // early ones. The counter below shows how many are still active.
    for (auto& v : values)
        tweens.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 10.0f).SetLoops(-1, LoopType::Yoyo);
    for (auto _ : state) {
        tweens.Step(1.0 / 60, 1.0 / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_StepThousandTweens)->Unit(benchmark::kMicrosecond);

void BM_StepHundredSequences(benchmark::State& state) {
    TweenEngine tweens;
    std::vector<float> values(1000);
    for (int s = 0; s < 100; ++s) {
        auto sequence = tweens.NewSequence();
        for (int i = 0; i < 10; ++i) {
            // Gives each tween a value of its own: sequence 3, step 4 uses values[34]. Appended
            // steps play one after another, so a sequence has one of its ten tweens moving at a
            // time.
            float& v = values[s * 10 + i];
            sequence.Append(tweens.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f));
        }
        sequence.SetLoops(-1);
    }
    for (auto _ : state) {
        tweens.Step(1.0 / 60, 1.0 / 60);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_StepHundredSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
