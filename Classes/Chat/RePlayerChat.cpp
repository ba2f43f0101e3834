#include "Chat/RePlayerChat.h"

#include <algorithm>

#include "Public/PicturePaths.h"
#include "battle_view/BattleEntrance.h"
#include "data/PetManager.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"
#include "ui/WindowTags.h"
#include "ui/icons/IconParts.h"
#include "ui/icons/PetSmallIcon.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "duihuaUI_6.json";
constexpr const char* kWinBadge = "fanyi/liaotian/ZDUI_shengli.png";
constexpr const char* kLossBadge = "fanyi/liaotian/ZDUI_shengli2.png";
constexpr int kPetSlots = 5;
/// A pet's icon, in a slot of the card.
constexpr float kPetIconScale = 0.68f;
constexpr int kFrameZOrder = 100;
constexpr float kReadAheadAfterSeconds = 0.1f;

}  // namespace

RePlayerChat* RePlayerChat::_replayer_chat = nullptr;

void RePlayerChat::ShowChatReplayer(const ReplayerPack* replay) {
  if (!replay || !runningScene()) return;
  RePlayerChat* card = create();
  _replayer_chat = card;
  card->SetData(replay);
  runningScene()->addChild(card, kZOrder, PVP_LAYER_TAG);
}

void RePlayerChat::preparePictures() {
  prepareLayoutPictures(kLayout, Readied::Uploaded);
  preparePicture(kWinBadge, Readied::Uploaded);
  preparePicture(kLossBadge, Readied::Uploaded);
  // The teams' icons lie on the sheets of every pet's icon, which a battle's end lets go.
  prepareIconSheets();
}

RePlayerChat::~RePlayerChat() {
  if (_replayer_chat == this) _replayer_chat = nullptr;
}

bool RePlayerChat::init() {
  Widget* root = addLayout(this, kLayout);
  root->find("Button_6")->onTap(this, &RePlayerChat::RePlayer);
  root->find("Button_51")->onTap(this, &RePlayerChat::Close);
  m_attacker = root->find("Panel_wanjia1")->child("Image_10");
  m_defender = root->find("Panel_wanjia2")->child("Image_10");
  for (Widget* side : {m_attacker, m_defender}) side->child("Image_11")->setZOrder(kFrameZOrder);
  return true;
}

/// The result is read from the attacker's side: 0 is his win.
void RePlayerChat::SetData(const ReplayerPack* replay) {
  m_replay = *replay;
  const bool attackerWon = m_replay.result == 0;
  showSide(m_attacker, m_replay.attack_player_level, m_replay.attack_player_name, m_replay.attack_player_icon, attackerWon,
           m_replay.tagPetDataA);
  showSide(m_defender, m_replay.defend_player_level, m_replay.defend_player_name, m_replay.defend_player_icon, !attackerWon,
           m_replay.tagPetDataB);
  // The card is there to replay the fight, which its button starts at once; the card's own first frame has its pictures to
  // decode, so the fighters' files are handed to their reader a few frames later.
  schedule(
      "readReplayAhead",
      [attackers = m_replay.tagPetDataA, defenders = m_replay.tagPetDataB](float) {
        readArenaReplayAhead(attackers, defenders, std::nullopt);
      },
      Timing::once(kReadAheadAfterSeconds));
}

void RePlayerChat::showSide(Widget* side, int level, const std::string& name, int icon, bool won,
                            const std::vector<PetData>& team) {
  side->find<Label>("Label_lvNum")->setText(std::to_string(level));
  side->find<Label>("Label_Name")->setText(name);
  side->find<ImageView>("Image_9")->loadTexture(won ? kWinBadge : kLossBadge);
  side->find<ImageView>("Image_WJ1")->loadTexture(GetRoleIconPath(icon));
  const int shown = std::min<int>(kPetSlots, static_cast<int>(team.size()));
  for (int slot = 0; slot < kPetSlots; ++slot) {
    Widget* place = side->find("Image_PET" + std::to_string(slot + 1));
    place->removeAllChildren();
    if (slot >= shown) continue;
    const PetData& pet = team[slot];
    const PetConfig* config = PetManager::getInstence()->getPetConfig(pet.uu_id);
    if (!config) continue;
    PetSmallIcon* photo = PetSmallIcon::create();
    photo->setData(config->icon_id, pet.advance, pet.star, config->form, pet.level);
    photo->setScale(kPetIconScale);
    place->addChild(photo);
  }
}

void RePlayerChat::RePlayer() {
  Node* shown = runningScene()->getChildByTag(PVP_LAYER_TAG);
  Battle* battle = battles::arena(m_replay.seed, m_replay.tagPetDataA, m_replay.tagPetDataB, false);
  if (!enterBattle(battle)) return;
  battle->setTouchEnabled(true);
  if (shown) shown->setVisible(false);
}

void RePlayerChat::Close() { removeFromParent(); }
