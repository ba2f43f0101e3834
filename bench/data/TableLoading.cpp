/*
 * Times the loading of the game's data tables, once as bare parsing and once into the stores the
 * game reads from. Both benchmarks need openSamplePackage as their set-up, since it sets the path
 * the tables are read from. It also drops log messages, so writing them does not count.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/Config.h"
#include "data/EquipCFGManager.h"
#include "data/GlodalTollgate.h"
#include "data/PetAdvanceManager.h"
#include "data/PetEvolveManger.h"
#include "data/PetGroupManager.h"
#include "data/PetManager.h"
#include "data/PetSpecialManager.h"
#include "data/PropManger.h"
#include "data/SkillManager.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

void openSamplePackage(const benchmark::State&) {
  engine::files::setPackagePath(TESSAN_RESOURCES);
  engine::setLogSink([](std::string_view) {});
}

/// Reads, unscrambles and parses every table of the package.
void parseAllTables(benchmark::State& state) {
  int rows = 0;
  for (auto _ : state) {
    // Starts over in each pass, so the counter gives the rows of one pass and not a sum that grows
    // with the iterations.
    rows = 0;
    for (const auto& file : std::filesystem::directory_iterator(engine::files::packagePath() + "AllData")) {
      rows += DataTable("AllData/" + file.path().stem().string() + ".json").size();
    }
  }
  state.counters["rows"] = rows;
}

/// Loads the constants and the pet, equipment, item and stage tables into their records, as entering the game does.
void fillStoresFromTables(benchmark::State& state) {
  for (auto _ : state) {
    Config::getInstence()->loadJsonFile();
    EquipCFGManager::getInstence()->loadConfigJsons();
    // This store and the stages below are built anew in each pass, while the others load again
    // into their one shared instance.
    PetManager().loadJsonFiles();
    SkillManager::getInstence()->loadJsonFile();
    PetSpecialManager::getInstence()->loadJsonFile();
    PetEvolveManger::getInstence()->loadJsonFile();
    PetGroupManager::getInstence()->loadJsonFile();
    PetAdvanceManager::getInstence()->loadJsonFile();
    PropManger::getInstence()->loadJsonFiles();
    // No load call follows, so constructing the object is the work timed here.
    CGlodalTollgate stages;
    benchmark::DoNotOptimize(stages);
  }
}

BENCHMARK(parseAllTables)->Setup(openSamplePackage)->Unit(benchmark::kMillisecond);
BENCHMARK(fillStoresFromTables)->Setup(openSamplePackage)->Unit(benchmark::kMillisecond);

}  // namespace
