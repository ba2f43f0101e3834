#pragma once

#include <span>

/// The features that the player can be sent into from more than one place: a town entrance, a menu card, a task's go button,
/// the level-up pop-up, a battle's exit. Each has one door, which the folder that builds it declares in its
/// FOLDERFeature.cpp (shell/FeatureEdges.h).
enum class Feature {
  // The town, its menus of battles and the gold exchange; the daily dungeons and the gyms ask the server first
  /// Brings the town back from behind a full-screen feature.
  Town,
  Stages,
  Tower,
  AdventureMenu,
  PvpMenu,
  ChampionRoad,
  GoldExchange,
  DailyDungeons,
  Gyms,

  // Asked of the server first: the screen opens on its answer
  Arena,
  Occupation,
  MegaEvolution,
  CatchingContest,
  LegendaryEvent,
  Guild,
  Shops,
  Chat,

  // Opened at once, from what the client holds
  Lottery,
  PetGrowth,
  PetGrowthTab,
  Devouring,
  PetSale,
  PetDetails,
  Forge,
  Enchanting,
  Bag,
  Team,
  Handbook,
  PetRecall,
  PetFoodShop,
  Mail,
  PrayerDraw,
  TopUp,
  VipPages,
  Profile,
  QuestionBox,
  SignIn,
  Tasks,
  TrainerPractice,
  TeamBattles,
  ChatSdk,
  CampChoice,
};
/// The last one is `CampChoice`.
inline constexpr int kFeatureCount = static_cast<int>(Feature::CampChoice) + 1;

/// Opens the feature. `target` is what it opens at, where it has a choice: the stage for `Stages`, the
/// `ShopId` for `Shops`, the pet id for `PetGrowth` (0 for the hub's own choice), the `SubViewType` for `PetGrowthTab`,
/// the piece of equipment for `Forge` (0 for the forge's own choice), the pet for `PetDetails`, the opening mode for
/// `CampChoice`, `kTasksTabOfTasks` for the tasks' own tab of `Tasks`; 0 otherwise.
void openFeature(Feature feature, int target = 0);
/// The steps that ready ahead what the feature's screen builds and shows first, where its door says how, to be taken in
/// turn, each in a frame of its own; none otherwise.
std::span<void (*const)()> stepsReadyingAhead(Feature feature);
inline constexpr int kTasksTabOfTasks = 2;
