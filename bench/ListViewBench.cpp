// A list of 10,000 rows of 80 units in an 800-unit view, scrolled by a step a frame (a screen,
// half a screen): only the rows that came into view are filled again, about a screen's worth
// (10 or 11) per screen scrolled. Timed: the list's own work of a frame (moving its rows and
// filling them), and a whole headless frame with the drawing.
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListData.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Pellagon::Platform;
using namespace Pellagon::Platform::UI;

struct RowHolder : ViewsHolder {
    Text* label = nullptr;
    void CollectViews() override { label = root->GetComponentInChildren<Text>(); }
};

class BenchList : public ListView {
public:
    ListData<std::string> data{*this};
    long refills = 0;

protected:
    std::unique_ptr<ViewsHolder> CreateViewsHolder(int index) override {
        auto holder = std::make_unique<RowHolder>();
        holder->Init(*rowTemplate, Content().Object(), index);
        return holder;
    }
    void UpdateViewsHolder(ViewsHolder& holder) override {
        ++refills;
        static_cast<RowHolder&>(holder).label->SetText(data[holder.itemIndex]);
    }
};

BenchList& BuildList(Scene& scene) {
    GameObject& root = scene.CreateObject("Canvas");
    RectOf(root);
    root.AddComponent<Canvas>();
    root.AddComponent<GraphicRaycaster>();
    GameObject& node = root.AddChild("List");
    RectTransform& rect = RectOf(node);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({680, 800});
    GameObject& row = node.AddChild("Row");
    RectOf(row).SetSizeDelta({680, 80});
    row.AddComponent<Image>().color = {0.2f, 0.3f, 0.5f, 1};
    GameObject& label = row.AddChild("Label");
    RectOf(label).SetAnchors({0, 0}, {1, 1});
    RectOf(label).SetSizeDelta({-40, 0});
    label.AddComponent<Text>().fontSize = 30;
    BenchList& list = node.AddComponent<BenchList>();
    list.rowTemplate = &row;
    std::vector<std::string> rows;
    for (int i = 0; i < 10000; ++i)
        rows.push_back("Row " + std::to_string(i));
    list.data.ResetItems(std::move(rows));
    return list;
}

// Scrolls on by the step, back to the top past the end.
float NextOffset(const BenchList& list, float offset, float step) {
    offset += step;
    return offset > list.ContentLength() - list.ViewportLength() ? 0 : offset;
}

void Report(benchmark::State& state, const BenchList& list, long refillsBefore, long scrolls) {
    state.counters["refills/frame"] = double(list.refills - refillsBefore) / double(scrolls);
    state.counters["holders"] = list.HoldersCount();
}

void BM_ListScrollStep(benchmark::State& state) {
    EngineLog::SetStderrEnabled(false);
    Engine engine;
    UISystem ui(engine, UISystem::Options{});
    BenchList& list = BuildList(engine.ActiveScene());
    engine.Frame();
    const float step = float(state.range(0));
    float offset = 0;
    long before = list.refills, scrolls = 0;
    for (auto _ : state) {
        offset = NextOffset(list, offset, step);
        list.SetNormalizedPosition(1 - offset / (list.ContentLength() - list.ViewportLength()));
        ++scrolls;
    }
    Report(state, list, before, scrolls);
    EngineLog::SetStderrEnabled(true);
}
BENCHMARK(BM_ListScrollStep)->Arg(800)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_ListScrollFrame(benchmark::State& state) {
    EngineLog::SetStderrEnabled(false);
    Engine engine;
    UISystem ui(engine, UISystem::Options{});
    BenchList& list = BuildList(engine.ActiveScene());
    engine.Frame();
    float offset = 0;
    long before = list.refills, scrolls = 0;
    for (auto _ : state) {
        offset = NextOffset(list, offset, 800);
        list.SetNormalizedPosition(1 - offset / (list.ContentLength() - list.ViewportLength()));
        engine.Frame();
        ui.Frame();  // headless frames draw only when read
        ++scrolls;
    }
    Report(state, list, before, scrolls);
    EngineLog::SetStderrEnabled(true);
}
BENCHMARK(BM_ListScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
