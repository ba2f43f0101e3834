/*
 * Shows the trainer met on a floor, with up to kTowerSlots of his pets, and carries out the
 * player's choice. Fighting opens the battle from the trainer's data kept here, while skipping is
 * checked against the VIP level and then sent to the server.
 */
#include "stages/tower/CCTowerUserLayer.h"

#include "Public/PicturePaths.h"
#include "battle_view/BattleEntrance.h"
#include "data/GlobalUserInfo.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/tower.pb.h"
#include "shell/Hub.h"
#include "stages/tower/TowerParts.h"
#include "ui/UIDialogLayer.h"
#include "ui/icons/PetIconPK.h"

using namespace engine;

// The parameter is moved from, so the body must read m_trainer.
CCTowerUserLayer::CCTowerUserLayer(tagPVPUserInfo trainer, int floor) : m_trainer(std::move(trainer)), m_floor(floor) {
  Widget* body = addTowerLayout(this, "xunlianshi.json")->child("Image_bg");
  body->child<ImageView>("Image_touxiang")->loadTexture(GetRoleIconPath(m_trainer.icon));
  body->child<Label>("Label_name")->setText(m_trainer.name);
  body->child<AtlasLabel>("AtlasLabel_zhandouli")->setText(std::to_string(m_trainer.fight_power));
  body->child("Button_yes")->onTap(this, &CCTowerUserLayer::OnButtonYes);
  body->child("Button_no")->onTap(this, &CCTowerUserLayer::OnButtonYes2);
  body->child("Button_close")->onTap(this, &CCTowerUserLayer::OnButtonEixt);

  for (int index = 0; index < kTowerSlots; ++index) {
    Widget* slot = body->child("Image_" + std::to_string(index + 1));
    slot->setVisible(index < std::ssize(m_trainer.pets));
    // Visibility doubles as the bounds check: a slot beyond the trainer's team is hidden and its
    // pet never read.
    if (slot->isVisible()) slot->addChild(fighterIcon(m_trainer.pets[index]));
  }
}

void CCTowerUserLayer::OnButtonYes() {
  // If no battle opens, the window stays for another choice.
  if (!enterBattle(battles::towerTrainer(m_trainer))) return;
  RemoveMainLayer();
  // Hides the climb screen, to which the battle returns; the parent must be fetched before this
  // window is removed.
  getParent()->setVisible(false);
  removeFromParent();
}

void CCTowerUserLayer::OnButtonYes2() {
  if (tower::maySkipTrainer(m_floor, profile().nVIP)) return answer(tower::kSkip);
  showMessage("Tower_Yes2", tower::vipLevelToSkip(m_floor));
}

void CCTowerUserLayer::answer(tower::TrainerAnswer result) {
  pro_tower::CDareTrainer request;
  request.set_result(result);
  GAME_SEND(game_cmd::CDareTrainer, &request, true);
  removeFromParent();
}
