#include "sandbox/server/game/Presets.h"

#include <set>

#include "data/Config.h"
#include "data/DataTable.h"
#include "data/EquipCFGManager.h"
#include "data/EquipRules.h"
#include "data/FighterRecords.h"
#include "data/GlodalTollgate.h"
#include "data/HandbookRules.h"
#include "data/ItemIds.h"
#include "data/LegendEvent.h"
#include "data/PayRules.h"
#include "data/PetManager.h"
#include "data/RewardItem.h"
#include "data/Task.h"
#include "data/TaskManager.h"
#include "data/TeamManager.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/Mailbox.h"
#include "sandbox/server/game/Refight.h"

namespace sandbox {
namespace {

/// A guard, a striker, a caster, an archer and a mender: first in their lowest forms, then in their highest.
using Team = std::array<int, kTeamSize>;
constexpr Team kFirstTeam = {6007, 6001, 6004, 6022, 6013};
constexpr Team kVeteranTeam = {6009, 6003, 6005, 6024, 6014};

/// Free pets of two of the first team's lines, for the team's pets of those lines to devour.
constexpr std::array kFirstFood = {6001, 6007};
/// Of the veteran's lines below the team's forms: food, and one that can still evolve.
constexpr std::array kVeteranFood = {6001, 6001, 6002, 6007, 6008};
/// Grown near the top of strive by devouring, and ready to break through once the player is at its opening level.
constexpr int kVeteranBreaker = 6012;

constexpr int kCamps = 2;  // The two camps that the tables know.
constexpr int kBagSize = 200;
constexpr int kVeteranLevel = 60;
/// Below the player, so that training has levels to give.
constexpr int kVeteranFoodLevel = 25;
constexpr int kVeteranBreakerLevel = 50;
constexpr int kEnchants = 5;  // The element stones, which advance steps need too.
constexpr int kHoard = 2'000;
/// Enough for the first refines of a piece, which take a million for each level, besides all the rest.
constexpr int kVeteranGold = 6'850'000;
/// Enough for a few pets and chips from the pet shop.
constexpr int kVeteranPetCoins = 6'000;

void seatTeam(Player& player, const Team& team) {
  for (int seat = 0; seat < kTeamSize; ++seat) addPet(player, team[seat], seat);
}

/// Enough to try every growth operation a few times.
void stockGrowthItems(Player& player) {
  constexpr std::pair<int, int> kStock[] = {
      {30009, 300}, {30020, 40}, {30025, 120}, {30026, 60}, {30030, 40}, {30081, 20},
      {30082, 10},  {30083, 5},  {30087, 3},   {30091, 40}, {30092, 15}, {30093, 5},
  };
  for (const auto& [item, count] : kStock) credit(player, item, count);
  static const DataTable items("AllData/st_prop.json");
  for (const JsonRow& row : items)
    if (row.integer("effect") == kEnchants) credit(player, row.integer("config_id"), 80);
}

/// The team's pieces of its own element: worn on three slots with the fourth left bare, better spares for the first and the
/// bare slot, a weaker one, and one of another element, so that the team screen has a choice in every way.
void equipForTheTeam(Player& player) {
  const auto piece = [](int grade, int element, EquipPart part) { return 20000 + 100 * grade + 10 * element + part; };
  constexpr int kWornGrade = 3;
  constexpr int kBetterGrade = 4;
  constexpr int kWeakerGrade = 2;
  constexpr int kBestGrade = 5;
  std::vector<std::pair<int, int>> pieces;  // Config id and seat.
  for (const pro_pet::PetInfo& pet : player.pets()) {
    if (pet.status() != pet_fight) continue;
    const int element = PetManager::getInstence()->getPetConfig(pet.config_id())->element;
    for (const EquipPart part : {2, 3, 4}) pieces.emplace_back(piece(kWornGrade, element, part), pet.grid());
    for (const EquipPart part : {2, 1}) pieces.emplace_back(piece(kBetterGrade, element, part), kNoGrid);
    pieces.emplace_back(piece(kWeakerGrade, element, 3), kNoGrid);
    pieces.emplace_back(piece(kBestGrade, element == kPetFire ? kPetWater : kPetFire, 2), kNoGrid);
  }
  for (const auto& [configId, seat] : pieces) {
    pro_equip::EquipInfo& equip = addEquip(player, configId);
    equip.set_enhance_level(kVeteranLevel / 4);
    equip.set_grid(seat);
  }
}

/// What the forge's refine and level-up take besides gold: enough for a few refines of a piece and a few level-ups.
void stockRefineMaterials(Player& player) {
  constexpr int kSmithsHammer = 30105;  // What the level-up table asks for.
  constexpr int kDust = 600;
  constexpr int kHammers = 40;
  credit(player, kPurifyMaterialId, kDust);
  credit(player, kSmithsHammer, kHammers);
}

/// For the bag: an item of each use, chips of two pieces (enough for one of them), and a common piece of each part to
/// decompose.
void stockBag(Player& player) {
  constexpr std::pair<int, int> kItems[] = {
      {30041, 2}, {30050, 3}, {30051, 3}, {30052, 2}, {30053, 1}, {30054, 2}, {30055, 2}, {30056, 1}, {30057, 1}, {32001, 1},
  };
  for (const auto& [item, count] : kItems) credit(player, item, count);

  static const DataTable chips("AllData/st_equip_chip.json");
  constexpr int kChipKinds = 2;
  for (int kind = 0; kind < kChipKinds && kind < static_cast<int>(chips.size()); ++kind) {
    const int needed = chips[kind].integer("number");
    (*player.mutable_equip_chips())[chips[kind].integer("config_id")] = kind == 0 ? needed : needed - 1;
  }

  static const DataTable gear("AllData/st_equip.json");
  std::set<int> parts;
  for (const JsonRow& row : gear) {
    if (row.integer("quality") > 2 || !parts.insert(row.integer("part")).second) continue;
    addEquip(player, row.integer("config_id"));
  }
}

void passEveryChapter(Player& player) {
  const auto pass = [&](int base, int perChapter) {
    for (int n = 1; n <= perChapter * Config::getInstence()->getConstDataInt("chapter_max"); ++n) {
      pro_tollgate::TollgateInfo& stage = *player.mutable_progress()->add_tollgate_infos();
      stage.set_tollgate_id(base + n);
      stage.set_max_star(3);
    }
  };
  pass(kNormalStageBase, kNormalStagesPerChapter);
  pass(kEliteStageBase, kEliteStagesPerChapter);
}

void makeVeteran(Player& player) {
  login::PlayerInfo& info = *player.mutable_info();
  info.set_level(kVeteranLevel);
  info.set_vip_level(8);
  info.set_charge(Config::getInstence()->getVipCfg(info.vip_level())->money);
  info.set_gold_coin(kVeteranGold);
  info.set_diamond(9'000);
  info.set_pet_coin(kVeteranPetCoins);
  info.set_pet_exp_pool(120'000);
  credit(player, kStaminaPotion, 10);
  stockGrowthItems(player);

  seatTeam(player, kVeteranTeam);
  for (pro_pet::PetInfo& pet : *player.mutable_pets()) {
    pet.set_level(kVeteranLevel);
    pet.set_advance(5);
    pet.set_strive(PetManager::getInstence()->getStrive(4));
  }
  equipForTheTeam(player);
  stockRefineMaterials(player);
  for (const int kind : kVeteranFood) addPet(player, kind).set_level(kVeteranFoodLevel);
  pro_pet::PetInfo& breaker = addPet(player, kVeteranBreaker);
  breaker.set_level(kVeteranBreakerLevel);
  breaker.set_strive(PetManager::getInstence()->getPetMaxStrive() - 10);
  passEveryChapter(player);
  stockBag(player);
  player.set_legend_day(kLegendFirstGiftDay);  // everything open: the legendary event's gift week has begun
}

pro_common::RewardInfo goods(int itemId, int count) {
  pro_common::RewardInfo reward;
  reward.set_reward_type(reward_type_prop);
  reward.set_item_id(itemId);
  reward.set_number(count);
  return reward;
}

/// A veteran has been sent a reward and a notice, and has read neither.
void fillMailbox(Player& player, std::int64_t now) {
  constexpr std::int64_t kDay = 24 * 3600;
  postMail(player,
           {.title = "Guild notice",
            .sender = "Guild master",
            .context = "We gather at the fountain every evening. Bring your best team!"},
           now - kDay);
  postMail(player,
           {.title = "Thanks for playing",
            .sender = "Tessan team",
            .context = "A little something for the road, trainer.",
            .rewards = {goods(MONEY_DIAMOND, 100), goods(MONEY_GOLD, 5'000), goods(kStaminaPotion, 2)}},
           now);
}

/// A veteran has one arena fight to share: his team against its own likeness, which he won.
void keepFight(Player& player, std::int64_t now) {
  constexpr int kReplaysPerPlayer = 1000;
  constexpr int kSeed = 4242;
  const login::PlayerInfo& info = player.info();
  pro_chat::ReplayerPack& fight = *player.add_replays();
  pro_pvp::PVPHistoryPack& history = *fight.mutable_replayer_pack();
  // It numbers the player's first fight, so that his first fight in the arena takes the next number.
  player.mutable_arena()->set_fights(1);
  history.set_replayer_id(info.player_id() * kReplaysPerPlayer + player.arena().fights());
  history.set_attack_player_id(info.player_id());
  history.set_attack_player_level(info.level());
  history.set_attack_player_icon(info.icon_id());
  history.set_attack_player_name(info.name());
  history.set_defend_player_id(0);
  history.set_defend_player_level(info.level());
  history.set_defend_player_icon(2);
  history.set_defend_player_name("Sparring partner");
  history.set_seed(kSeed);
  history.set_time(static_cast<int>(now - 3600));
  history.set_rank_change(0);
  history.set_result(0);
  for (const PetData& pet : teamOf(player)) {
    writePetData(pet, *fight.add_attack_pet_date_list());
    writePetData(pet, *fight.add_defend_pet_date_list());
  }
}

void makeHoarder(Player& player) {
  makeVeteran(player);
  player.set_pet_capacity(kHoard);
  player.set_equip_capacity(kHoard);
  // Raised in every way, as a veteran's pets are, so that each record is as long as such a pet's.
  for (int n = player.pets_size(); n < kHoard; ++n) {
    pro_pet::PetInfo& pet = addPet(player, kFirstTeam[n % kTeamSize]);
    pet.set_level(1 + n % kVeteranLevel);
    pet.set_exp(n % 500);
    pet.set_advance(n % 6);
    pet.set_strive(PetManager::getInstence()->getStrive(n % 5));
    pet.set_is_locked(false);
    pet.set_bringup_hp(400 + n % 100);
    pet.set_bringup_atk(150 + n % 50);
    pet.set_bringup_def(150 + n % 40);
    pet.set_bringup_speed(150 + n % 30);
    pet.set_pet_close(200 + n % 300);
    pet.set_pet_close_level(1 + n % 5);
    pet.set_pet_break_level(n % 3);
  }
  static const DataTable gear("AllData/st_equip.json");
  for (int n = player.equips_size(); n < kHoard; ++n) {
    pro_equip::EquipInfo& equip = addEquip(player, gear[n % gear.size()].integer("config_id"));
    equip.set_enhance_level(kVeteranLevel / 2);
    equip.set_sophi(n % 4 + 1);
    equip.set_sophi_hp(1'200);
    equip.set_sophi_attack(300);
    equip.set_sophi_defense(250);
    equip.set_refine_level(5);
  }
}

/// A kind that the handbook can call back and that the player no longer owns, nor anything of its line.
int formerKind(const Player& player) {
  const PetManager& pets = *PetManager::getInstence();
  std::set<int> lines;
  for (const pro_pet::PetInfo& pet : player.pets()) lines.insert(pets.getPetConfig(pet.config_id())->evolve_group_id);
  for (int kind = kFirstRecallable; kind <= kLastRecallable; ++kind) {
    const PetConfig* config = pets.findPetConfig(kind);
    if (config && config->func == 0 && !lines.contains(config->evolve_group_id)) return kind;
  }
  return 0;
}

/// What the player left half done: a top-up that the channel was paid for, a cultivation rolled for each of the team and not
/// kept, a fight against the guild boss begun, with a score that reaches every reward of the boss, a catching contest with a
/// pet in the grid and the featured pet's reward earned, a handbook entry of a kind since parted with, and the legendary
/// event's gift week under way. It comes after the handbook has noted the pets that the player owns.
void leaveThingsHalfDone(Player& player, std::int64_t now) {
  constexpr int kPaidPrice = 30;
  constexpr int kRolledGain = 3;
  constexpr int kCaughtKind = 6001;
  constexpr int kGiftWeekDay = kLegendFirstGiftDay + 3;
  (*player.mutable_orders())["paid-" + std::to_string(player.info().player_id())] = kPaidPrice * kDiamondsPerUnitPaid;

  for (const pro_pet::PetInfo& pet : player.pets()) {
    if (pet.status() != pet_fight) continue;
    pro_pet::BringUpInfo roll;
    roll.set_pet_id(pet.pet_id());
    roll.set_bringup_hp(kRolledGain);
    roll.set_bringup_atk(kRolledGain);
    roll.set_bringup_def(-kRolledGain);
    roll.set_bringup_speed(kRolledGain);
    (*player.mutable_pending_cultivation())[pet.pet_id()] = roll;
  }

  static const DataTable bossRewards("AllData/st_guild_boss_reward.json");
  int topScore = 0;
  for (const JsonRow& row : bossRewards) topScore = std::max(topScore, row.integer("score"));
  player.set_is_fighting_boss(true);
  player.set_boss_score(topScore);

  CatchContest& contest = *player.mutable_contest();
  contest.set_day(localDay(now));
  contest.set_tries(Config::getInstence()->getConstDataInt("catch_times"));
  pro_hold_pet::PetGird& caught = *contest.add_grid();
  caught.set_pos(0);
  caught.set_pet_id(kCaughtKind);
  caught.set_strive(PetManager::getInstence()->getStrive(1));
  contest.set_featured_reward(1);

  if (const int kind = formerKind(player)) {
    pro_handbook::HandBookData& entry = *player.mutable_handbook()->add_hand_book_data();
    entry.set_pet_id(kind);
    entry.set_star(2);
    entry.set_can_use(1);
    entry.set_activated(0);
  }
  player.set_legend_day(kGiftWeekDay);
}

/// Who wins a stage claims its task as it comes, which opens the task of the next one: the tasks of the stages that the
/// player has won are taken, and the first whose stage he has not won waits for it. What they paid is in his holdings.
void claimTasksOfWonStages(Player& player) {
  std::set<int> won;
  for (const pro_tollgate::TollgateInfo& stage : player.progress().tollgate_infos()) won.insert(stage.tollgate_id());
  TaskManager& tasks = *TaskManager::getInstence();
  for (bool claimed = true; claimed;) {
    claimed = false;
    for (pro_mission::MissionInfo& task : *player.mutable_tasks()) {
      const TaskConfig& row = *tasks.getTaskConfig(task.mission_id());
      if (task.status() != kTaskInProgress || row.isDaily() || row.fin_cond != kTaskOneStage || !won.contains(row.param))
        continue;
      task.set_status(kTaskTaken);
      claimed = true;
    }
    // Opens the tasks that waited for these.
    if (claimed) advanceTasks(player, Enum_Task_Level, player.info().level());
  }
}

void listTasks(Player& player) {
  static const DataTable tasks("AllData/st_mission.json");
  for (const JsonRow& row : tasks) {
    pro_mission::MissionInfo& task = *player.add_tasks();
    task.set_mission_id(row.integer("config_id"));
    task.set_status(kTaskLocked);
  }
  advanceTasks(player, Enum_Task_Level, player.info().level());
  claimTasksOfWonStages(player);
}

}  // namespace

Player makePlayer(Preset preset, int playerId, const std::string& name, std::int64_t now) {
  Player player;
  player.set_pet_capacity(kBagSize);
  player.set_equip_capacity(kBagSize);
  player.set_item_capacity(kBagSize);

  login::PlayerInfo& info = *player.mutable_info();
  info.set_player_id(playerId);
  info.set_name(name);
  info.set_icon_id(1);
  info.set_camp(1 + playerId % kCamps);
  info.set_level(1);
  info.set_gold_coin(5'000);
  info.set_diamond(300);
  info.set_energy_max(120);
  info.set_energy(info.energy_max());
  info.set_arena_point_max(5);
  info.set_arena_point(info.arena_point_max());

  if (preset == NEWCOMER) {
    seatTeam(player, kFirstTeam);
    for (const int kind : kFirstFood) addPet(player, kind);
  }
  const bool isVeteran = preset == VETERAN || preset == BUSY;
  if (isVeteran) makeVeteran(player);
  if (isVeteran) fillMailbox(player, now);
  if (isVeteran) keepFight(player, now);
  if (preset == HOARDER) makeHoarder(player);
  listTasks(player);
  noteOwnedPets(player);
  if (preset == BUSY) leaveThingsHalfDone(player, now);
  beginDay(player, now);
  beginStagesDay(player, now);
  beginTasksDay(player, now);
  beginTowerDay(player, now);
  return player;
}

}  // namespace sandbox
