#include <benchmark/benchmark.h>

#include <string>

#include "engine/xml/XmlDocument.h"

namespace {
// A level table of the size the game's own tables reach: a few hundred rows of attributes.
std::string LevelTable(int rows) {
    std::string text = "<Infos>";
    for (int i = 0; i < rows; ++i) {
        text += "<Info id=\"" + std::to_string(i) + "\" hp=\"120\" speed=\"2.5\" name=\"foe\"/>";
    }
    return text + "</Infos>";
}

void BM_ParseAndSelect(benchmark::State& state) {
    const std::string text = LevelTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        XmlDocument doc;
        doc.Parse(text);
        int sum = 0;
        for (const XmlElement& info : doc.SelectNodes("/Infos/Info")) sum += info.GetInt("hp");
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ParseAndSelect)->Arg(500)->Iterations(200);
}  // namespace
