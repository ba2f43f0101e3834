#include <benchmark/benchmark.h>

#include "engine/core/Files.h"
#include "engine/ui/LayoutReader.h"

namespace {

constexpr const char* kWindow = "gallery/widgets.json";

void openSamplePackage(const benchmark::State&) { engine::files::setPackagePath(TESSAN_RESOURCES); }

/// Builds and destroys a window with every kind of widget, whose file and pictures are cached.
void buildWindow(benchmark::State& state) {
  for (auto _ : state) {
    const engine::AutoreleasePool pool;
    benchmark::DoNotOptimize(engine::loadLayout(kWindow));
  }
}
BENCHMARK(buildWindow)->Setup(openSamplePackage)->Unit(benchmark::kMicrosecond);

/// Copies and destroys a cell of a frame, an icon and a badge with a count.
void cloneCell(benchmark::State& state) {
  const engine::AutoreleasePool windowPool;
  const engine::Widget* cell = engine::loadLayout(kWindow)->find("Slot_green");
  for (auto _ : state) {
    const engine::AutoreleasePool pool;
    benchmark::DoNotOptimize(cell->clone());
  }
}
BENCHMARK(cloneCell)->Setup(openSamplePackage)->Unit(benchmark::kMicrosecond);

}  // namespace
