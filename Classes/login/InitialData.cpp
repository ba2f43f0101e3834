/*
 * Loads the local tables, asks the server for the player's opening data and supplies the handlers
 * that put the replies into the shared stores. requestInitialData() only sends; each reply is
 * matched by its command in initialReplyHandler(), which gives back a function taking raw bytes.
 * Handlers that want a decoded message are wrapped by parsed<>, which decodes first and drops what
 * it cannot read. A reply that carries a list replaces the stored one, so it has to be complete.
 */
#include "login/InitialData.h"

#include "data/BattleInfoTable.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalSOC.h"
#include "data/GolbalMailList.h"
#include "data/JsonFile.h"
#include "data/PetManager.h"
#include "data/SignInManager.h"
#include "data/StoreTables.h"
#include "data/TaskManager.h"
#include "data/TeamManager.h"
#include "data/TrainerManager.h"
#include "engine/core/Log.h"
#include "login/update/QorAssetManager.h"
#include "net/msg/Reply.h"
#include "net/msg/equip.pb.h"
#include "net/msg/equipchip.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/mail.pb.h"
#include "net/msg/mission.pb.h"
#include "net/msg/month_card.pb.h"
#include "net/msg/pet.pb.h"
#include "net/msg/pet_prop_shop.pb.h"
#include "net/msg/petchip.pb.h"
#include "net/msg/player.pb.h"
#include "net/msg/prop.pb.h"
#include "net/msg/propchip.pb.h"
#include "net/msg/signin.pb.h"
#include "net/msg/trainer.pb.h"

namespace {

/// A damaged list still gives the pets before the damage, which is better than a town without a team.
void petPackCallback(const char* data, int len) {
  pro_pet::SPetPack reply;
  // A failure is logged and whatever was decoded is used, which is why this handler takes the raw
  // bytes instead of going through parsed<>. Fields that were not reached keep their defaults, so
  // the pack sizes may be 0.
  if (!reply.ParsePartialFromArray(data, len)) engine::log("parse spetpack err");
  PetManager* pets = PetManager::getInstence();
  pets->clearPets();
  pets->pack_used_size = reply.pack_used_size();
  pets->pack_max_size = reply.pack_max_size();
  for (const pro_pet::PetInfo& info : reply.pets()) {
    // The pet is filled in place and before seat(), so the team gets the stored entry with its
    // data and not a temporary.
    PetItem& pet = pets->my_pets[info.pet_id()];
    parsePetInfo(pet, info);
    TeamManager::getInstence()->seat(pet);
  }
}

void petChipInit(const pro_petchip::SPetChipList& reply) {
  PetManager* pets = PetManager::getInstence();
  pets->my_chips.clear();
  for (const auto& chips : reply.pet_chip_list()) pets->setChipNum(chips.chip_id(), chips.chip_number());
}

void SetPropInfo(const pro_prop::SPropList& reply) {
  CGlobalPropInfo* bag = CGlobalPropInfo::GetInstance();
  bag->nPropMax = reply.pack_max_size();
  bag->nCurrPropNum = reply.pack_use_size();
  // The reply lists the whole bag: without this, an item it no longer names would stay.
  bag->tagProp.clear();
  for (const auto& item : reply.props()) bag->propChange(item.prop_id(), item.prop_number());
}

void SetPropChipInfo(const pro_propchip::SPropChipList& reply) {
  CGlobalPropInfo* bag = CGlobalPropInfo::GetInstance();
  bag->tagPropChip.clear();
  for (const auto& chips : reply.prop_chip_list()) bag->propChipChange(chips.chip_id(), chips.chip_number());
}

void SetEquipInfo(const pro_equip::SEquipList& reply) {
  CGlobalEquipInfo* bag = CGlobalEquipInfo::GetInstance();
  bag->clearEquips();
  for (const auto& equip : reply.equip()) bag->addEquip(equip);
  // The flag and the two counts are set after the loop, so the values given here stand whatever
  // addEquip() did to them.
  TeamManager::getInstence()->hasNew = false;
  bag->nEquipCurrt = reply.pack_use_size();
  bag->nEquipMax = reply.pack_max_size();
}

void SetEquipChipInfo(const pro_equipchip::SEquipChipList& reply) {
  CGlobalEquipInfo* bag = CGlobalEquipInfo::GetInstance();
  bag->tagEquipChip.clear();
  for (const auto& chips : reply.equip_chip_list()) bag->setEquipChipNum(chips.chip_id(), chips.chip_number());
}

void mailListInit(const pro_mail::SMailList& reply) { GolbalMailList::GetInstance()->replaceMails(reply); }

void signInInfoCallback(const pro_signin::SGetSignInfo& reply) {
  SignInManager* calendar = SignInManager::getInstence();
  calendar->sign_times = reply.sign_times();
  calendar->is_today_signed = reply.is_today_signed();
  // The next claim time is set only once today's sign-in is done; otherwise it stays as it was.
  if (calendar->is_today_signed) calendar->setNextGetTime();
}

void taskInfosCallback(const pro_mission::SMissionList& reply) {
  // Emptied first, so that a task missing from the reply does not linger.
  TaskManager::getInstence()->clearInfoMap();
  TaskManager::getInstence()->setTaskInfos(reply.mission_infos());
}

void OnTrainerInfo(const pro_trainer::STrainerInfo& reply) { TrainerManager::GetInstence()->setCurTrainLv(reply.train_level()); }

void OnSGetMonthCardDay(const month_card::SGetMonthCardDay& reply) { profile().nMonthCardDay = reply.month_day(); }

// Writes the same field as the query's reply above, so whichever arrives last stands.
void OnSChangeMonthCardDay(const month_card::SChangeMonthCardDay& reply) { profile().nMonthCardDay = reply.month_day(); }

void OnSPetPropShopTimes(const pro_pet_prop_shop::SPetPropShopTimes& reply) { CGlodalSOC::GetInstance()->setBuyNumbers(reply); }

void OnSUpdateVersion(const pro_player::SUpdateVersion& reply) {
  // The answer is only logged; an outdated version stops nothing here.
  engine::log(reply.newest() ? "code version is newest !" : "code version not newest !");
}

// Does nothing, but gives SVersion a handler, so that initialReplyHandler() does not return null
// for it.
void OnSVersion(const char*, int) {}

// The message type is deduced from the handler's parameter. When the bytes do not parse, the
// handler is not called and its store keeps what it had.
template <class Reply>
void parseFor(void (*handler)(const Reply&), const char* data, int len) {
  if (const auto reply = parseReply<Reply>(data, len)) handler(*reply);
}

// The handler is a template argument, so each one yields a plain function without captured state,
// which can be returned as it is from initialReplyHandler().
template <auto handler>
void parsed(const char* data, int len) {
  parseFor(handler, data, len);
}

void askFor(std::initializer_list<game_cmd::GameCmd> requests) {
  for (const game_cmd::GameCmd request : requests) GAME_SEND(request, nullptr, true);
}

}  // namespace

void loadDataTables() {
  loadStoreTables();
  BattleInfoTable().Init();
  // Belongs between the loads above and the new read-ahead below: earlier, the loads could not use
  // what was read ahead, and later, it would discard what has just been asked for.
  forgetTablesReadAhead();
  // The stage store is built by the town's first reply, the list of stages, a frame or two after the town opens: its tables,
  // the monsters' above all, are read again meanwhile, so that that frame only takes them.
  readTablesAhead({"AllData/st_monster.json", "AllData/st_monster_group.json", "AllData/st_tollgate.json",
                   "AllData/st_chapter.json", "AllData/st_limit_gate.json"});
}

void requestInitialData() {
  using namespace game_cmd;
  // Requests without a body, sent in the order of the list. CGetChatNum, CGetLoginWorldMessage and
  // CGetLoginGuildMessage have no matching reply in initialReplyHandler().
  askFor({CGetMonthCardDay, CPetPack, CPetChipList, CEquipList, CEquipChipList, CPropList, CPropChipList, CMailList, CGetSignInfo,
          CMissionList, CGetChatNum, CGetLoginWorldMessage, CGetLoginGuildMessage});
  pro_player::CUpdateVersion version;
  version.set_version(QorAssetManager::getCodeVersion());
  // Sent by itself because it carries a body, which askFor() does not take.
  GAME_SEND(CUpdateVersion, &version, false);
  // CFinal goes out after all the other requests of this function, so a new request belongs before
  // it.
  askFor({CTrainerInfo, CPetPropShopTimes, CFinal});
}

// Returns null for a command it does not list, so the caller has to test the result before calling
// it. A new handler for a decoded message goes in through parsed<>.
InitialReplyHandler initialReplyHandler(game_cmd::GameCmd cmd) {
  switch (cmd) {
    case game_cmd::SPetPack: return petPackCallback;
    case game_cmd::SPetChipList: return parsed<petChipInit>;
    case game_cmd::SPropList: return parsed<SetPropInfo>;
    case game_cmd::SPropChipList: return parsed<SetPropChipInfo>;
    case game_cmd::SEquipList: return parsed<SetEquipInfo>;
    case game_cmd::SEquipChipList: return parsed<SetEquipChipInfo>;
    case game_cmd::SMailList: return parsed<mailListInit>;
    case game_cmd::SGetSignInfo: return parsed<signInInfoCallback>;
    case game_cmd::SMissionList: return parsed<taskInfosCallback>;
    case game_cmd::STrainerInfo: return parsed<OnTrainerInfo>;
    case game_cmd::SGetMonthCardDay: return parsed<OnSGetMonthCardDay>;
    case game_cmd::SChangeMonthCardDay: return parsed<OnSChangeMonthCardDay>;
    case game_cmd::SPetPropShopTimes: return parsed<OnSPetPropShopTimes>;
    case game_cmd::SUpdateVersion: return parsed<OnSUpdateVersion>;
    case game_cmd::SVersion: return OnSVersion;
    default: return nullptr;
  }
}
