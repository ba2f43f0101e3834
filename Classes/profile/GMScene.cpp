/*
 * Runs a screen whose buttons send cheat requests built from numbers typed in its fields, and
 * applies the server's pushed values to the profile. The table in `cheats` drives both steps of
 * sending: `init` collects from it the buttons and fields to look up in the layout, and
 * `btnHandle` finds the tapped button's row and calls its `send`. Sending changes nothing in the
 * profile; `dealMsg` writes there when a push arrives.
 */
#include "profile/GMScene.h"

#include <cstdlib>
#include <functional>
#include <vector>

#include "data/GlobalUserInfo.h"
#include "engine/ui/TouchGroup.h"
#include "engine/ui/Widgets.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/cheat.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "ui/Window.h"

using namespace engine;
using namespace pro_cheat;

namespace {

using Numbers = std::vector<int>;

/// A button, the fields whose numbers it sends, in the order of the request's fields, and the request.
struct Cheat {
  // Widget tag in the layout, compared with the sender's tag in `btnHandle`.
  int button;
  // Their order fixes the indexes that `send` reads, so the list needs at least as many entries as
  // `send` uses.
  std::vector<int> fields;
  std::function<void(const Numbers&)> send;
};

// Has no row in the table, since it sends no cheat; `init` and `btnHandle` treat it apart.
constexpr int kBackToLogin = 23;

template <class Request>
void sendCheat(game_cmd::GameCmd command, const Request& request) {
  GAME_SEND(command, &request, false);
}

const std::vector<Cheat>& cheats() {
  // Built on the first call and shared afterwards. `init` and `btnHandle` both loop over these
  // rows, so a cheat added here needs no change in either, provided its tags exist in the layout.
  static const std::vector<Cheat> table = {
      {17,
       {6},
       [](const Numbers& n) {
         CCheatAddEnergy r;
         r.set_add_energy(n[0]);
         sendCheat(game_cmd::CCheatAddEnergy, r);
       }},
      {18,
       {8},
       [](const Numbers& n) {
         CCheatAddArenaPoint r;
         r.set_add_arena_point(n[0]);
         sendCheat(game_cmd::CCheatAddArenaPoint, r);
       }},
      {19,
       {13},
       [](const Numbers& n) {
         CCheatAddExp r;
         r.set_add_exp(n[0]);
         sendCheat(game_cmd::CCheatAddExp, r);
       }},
      {20,
       {14},
       [](const Numbers& n) {
         CCheatAddGoldCoin r;
         r.set_gold_coin(n[0]);
         sendCheat(game_cmd::CCheatAddGoldCoin, r);
       }},
      {21,
       {15},
       [](const Numbers& n) {
         CCheatAddDiamond r;
         r.set_diamond(n[0]);
         sendCheat(game_cmd::CCheatAddDiamond, r);
       }},
      {22,
       {16},
       [](const Numbers& n) {
         CCheatAddPetCoin r;
         r.set_pet_coin(n[0]);
         sendCheat(game_cmd::CCheatAddPetCoin, r);
       }},
      {27,
       {25, 26},
       [](const Numbers& n) {
         CCheatAddProp r;
         // Field 25 arrives as n[0] and field 26 as n[1], so swapping the tags above would swap id
         // and number.
         r.set_prop_id(n[0]);
         r.set_number(n[1]);
         sendCheat(game_cmd::CCheatAddProp, r);
       }},
      {30,
       {29, 44, 45, 46},
       [](const Numbers& n) {
         CCheatAddPet r;
         r.set_pet_config_id(n[0]);
         r.set_level(n[1]);
         r.set_advance(n[2]);
         r.set_star(n[3]);
         sendCheat(game_cmd::CCheatAddPet, r);
       }},
      {33,
       {40, 32},
       [](const Numbers& n) {
         // Three rows share this request type and differ in which id field they set: pet, prop or
         // equipment.
         CCheatAddChip r;
         r.set_pet_chip(n[0]);
         r.set_chip_number(n[1]);
         sendCheat(game_cmd::CCheatAddChip, r);
       }},
      {36,
       {41, 35},
       [](const Numbers& n) {
         CCheatAddChip r;
         r.set_prop_chip(n[0]);
         r.set_chip_number(n[1]);
         sendCheat(game_cmd::CCheatAddChip, r);
       }},
      {39,
       {42, 38},
       [](const Numbers& n) {
         CCheatAddChip r;
         r.set_equip_chip(n[0]);
         r.set_chip_number(n[1]);
         sendCheat(game_cmd::CCheatAddChip, r);
       }},
      {49,
       {48},
       [](const Numbers& n) {
         CCheatPlayerLevel r;
         r.set_level(n[0]);
         sendCheat(game_cmd::CCheatPlayerLevel, r);
       }},
  };
  return table;
}

/// The leading digits, as typed; 0 when there are none.
int numberIn(const TextField& field) { return std::atoi(field.getStringValue().c_str()); }

}  // namespace

bool GMScene::init() {
  if (!QorScene::init()) return false;
  TouchGroup* layer = TouchGroup::create();
  addChild(layer);
  Widget* root = addLayout(layer, "GMUI_1.json");
  std::vector<int> buttons{kBackToLogin};
  for (const Cheat& cheat : cheats()) {
    buttons.push_back(cheat.button);
    // Fields that the layout lacks stay out of `m_fields`, and `btnHandle` then sends nothing for
    // their button.
    for (int field : cheat.fields)
      if (auto* text = root->tryFind<TextField>(field)) m_fields[field] = text;
  }
  for (int tag : buttons) {
    if (auto* button = root->tryFind<Button>(tag)) {
      m_buttons[tag] = button;
      button->onTap(this, &GMScene::btnHandle);
    }
  }
  return true;
}

void GMScene::btnHandle(Widget* sender) {
  const int tag = sender->getTag();
  if (tag == kBackToLogin) {
    MsgPool::getInstence()->close();
    return reLogin();
  }
  for (const Cheat& cheat : cheats()) {
    if (cheat.button != tag) continue;
    Numbers numbers;
    for (int field : cheat.fields) {
      const auto found = m_fields.find(field);
      if (found == m_fields.end()) return;
      // A field with 12abc counts as 12 and a blank one as 0, and that 0 is sent like other
      // numbers.
      numbers.push_back(numberIn(*found->second));
    }
    return cheat.send(numbers);
  }
}

// Pushes are assigned, not added: one with 80 energy sets `nTL` to 80 whatever it was before. A
// push that can't be parsed leaves the profile as it is, and other commands are ignored.
void GMScene::dealMsg(game_cmd::GameCmd cmd, const char* data, int len) {
  tagGlobalUserData& player = profile();
  switch (cmd) {
    case game_cmd::SEnergyChange:
      if (const auto push = parseReply<pro_player::SEnergyChange>(data, len)) player.nTL = push->energy();
      break;
    case game_cmd::SArenaPointChange:
      if (const auto push = parseReply<pro_player::SArenaPointChange>(data, len)) player.nPvpTL = push->arena_point();
      break;
    case game_cmd::SGoldCoinChange:
      if (const auto push = parseReply<pro_player::SGoldCoinChange>(data, len)) player.nGameCoin = push->gold_coin();
      break;
    case game_cmd::SDiamondChange:
      if (const auto push = parseReply<pro_player::SDiamondChange>(data, len)) player.nRMBCoin = push->diamond();
      break;
    case game_cmd::SPetCoinChange:
      if (const auto push = parseReply<pro_player::SPetCoinChange>(data, len)) player.nBlackCoin = push->pet_coin();
      break;
    case game_cmd::SExpChange:
      if (const auto push = parseReply<pro_player::SExpChange>(data, len)) player.nLevelExp = push->exp();
      break;
    case game_cmd::SLevelup:
      if (const auto push = parseReply<pro_player::SLevelup>(data, len)) {
        // A level-up push also brings the experience and the arena points with their maximum, so
        // the four values are replaced together.
        player.nLevel = push->level();
        player.nLevelExp = push->exp();
        player.nPvpTL = push->arena_point();
        player.nPvpMaxTL = push->arena_point_max();
      }
      break;
    default: break;
  }
}
