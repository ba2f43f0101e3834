// The long lists of a collector: each opens and fills one cell a frame, and the figure is the slowest of those frames.

#include <benchmark/benchmark.h>

#include <functional>

#include "bag/EquipChooseLayer.h"
#include "bench/game/HoardPackage.h"
#include "bench/game/TimedGame.h"
#include "common/PetChooseLayer.h"
#include "data/GlobalPropInfo.h"
#include "data/PetManager.h"
#include "engine/core/Files.h"
#include "pets/PetStrengthTunshi.h"

namespace {

constexpr engine::Size kScreen{1136, 640};
constexpr int kPets = 500;
constexpr int kPieces = 300;
constexpr int kItemStacks = 200;
/// More frames than the longest list has cells, so that every list is complete when its figure is taken.
constexpr int kFillFrames = kPets + 40;
constexpr int kFirstEquipSlot = 533;

/// The sample package has fewer kinds of item than the collector has stacks, and a kind is one stack, so the collector plays by
/// a package with more kinds.
const HoardPackage& hoardPackage() {
  static const HoardPackage package(TESSAN_RESOURCES, kItemStacks);
  return package;
}

/// A veteran with 500 pets, 300 pieces of equipment and 200 stacks of items, the first of each the veteran's own.
PlayerSetup collector() {
  return hoarder().with([](sandbox::Player& player) {
    player.mutable_pets()->DeleteSubrange(kPets, player.pets_size() - kPets);
    player.mutable_equips()->DeleteSubrange(kPieces, player.equips_size() - kPieces);
    player.set_item_capacity(kItemStacks);
    auto& items = *player.mutable_items();
    for (const int id : hoardPackage().itemIds()) items[id] += 5;
  });
}

/// The game of a collector, client and server playing by the longer item table.
class CollectorsGame : public TimedGame {
public:
  CollectorsGame() : TimedGame(hoardPackage().serverOptions()) { engine::files::setPackagePath(hoardPackage().path()); }
};

void openingTheListsOfACollector(benchmark::State& state) {
  CollectorsGame game;
  game.start(collector(), kScreen);
  const auto fill = [&](const char* name, const std::function<void()>& gesture) {
    state.counters[name] = game.timeFrames([&] {
                                 gesture();
                                 game.frame(kFillFrames);
                               })
                               .percentile(1);
  };
  const auto quickMenu = [&](const char* button) {
    // It stays open behind a window that it opened.
    if (game.canTap("Button_FastOpen")) {
      game.tap("Button_FastOpen");
      game.advance(1);  // Until the last of the quick menu has risen.
    }
    game.tap(button);
  };

  for (auto _ : state) {
    state.counters["pets"] = static_cast<double>(PetManager::getInstence()->my_pets.size());
    state.counters["item_stacks"] = static_cast<double>(CGlobalPropInfo::GetInstance()->tagProp.size());

    fill("bag_pets_ms", [&] { quickMenu("Button_Pet"); });
    fill("bag_equipment_ms", [&] { game.tap("CheckBox_equip"); });
    fill("bag_items_ms", [&] { game.tap("CheckBox_prop"); });
    game.tap("CheckBox_Pet");
    game.frame(kFillFrames);
    fill("sell_ms", [&] { game.tap("Button_Sell"); });
    game.tap("Button_back");
    game.tap("Button_close");

    fill("team_ms", [&] { quickMenu("Button_team"); });
    fill("pet_picker_ms", [&] {
      game.tap("Panel_pet2");
      game.tap("Button_change");
    });
    game.tap("Button_close", game.window<PetChooseLayer>());
    fill("equipment_picker_ms", [&] { game.tap(kFirstEquipSlot); });
    game.tap("Button_close", game.window<EquipChooseLayer>());
    game.tap("Button_close");

    fill("growth_hub_ms", [&] { game.tapBuilding("Panel_cwqh"); });
    fill("multi_picker_ms", [&] { game.tapAt(TimedGame::centerOf(game.widget(PetStrengthTunshi::kFirstFoodSlotTag))); });
  }
}

void openingTheHandbook(benchmark::State& state) {
  CollectorsGame game;
  game.start(collector(), kScreen);
  game.advance(2);  // The book arrives a moment after the town.
  for (auto _ : state) {
    state.counters["handbook_ms"] = game.timeFrames([&] {
                                          game.tap("Button_FastOpen");
                                          game.advance(1);
                                          game.tap("Button_tujian");
                                          game.frame(kFillFrames);
                                        })
                                        .percentile(1);
  }
}

BENCHMARK(openingTheListsOfACollector)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(openingTheHandbook)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
