/*
 * Loads the lines of one stage and draws the current one on the board. A touch goes to the
 * subclass's Next, which moves the index and decides whether the board stays up.
 */
#include "battle_view/StoryOverlay.h"

#include "battle_view/BattleShow.h"
#include "battle_view/CCGamePKLayer.h"
#include "battle_view/Effects.h"
#include "data/DataTable.h"
#include "data/GlobalUserInfo.h"
#include "engine/ui/Widgets.h"
#include "ui/Window.h"

using namespace engine;

StoryOverlay::StoryOverlay(int tollgateId) {
  for (const JsonRow& row : DataTable("AllData/st_story.json")) {
    if (row.integer("tollgate_id") != tollgateId) continue;
    m_lines.push_back({row.integer("apear_time"), row.integer("calm"), row.integer("head_id"), row.integer("apear_scene"),
                       row.integer("guide_order"), row.text("name"), row.text("dialog")});
  }
  // Without lines no board is loaded, so callers must check hasLines() before they show anything.
  if (!hasLines()) return;
  addLayout(this, "StoryUI_1.json", {});
  find("ImageView_blackbg")->setOpacity(0);
}

void StoryOverlay::ccTouchEnded(const Touch& touch) {
  TouchGroup::ccTouchEnded(touch);
  Next();
}

void StoryOverlay::skipTo(std::size_t index) {
  // With 9 lines, index 10 becomes 8. An empty story would make size() - 1 wrap round to a huge
  // number.
  m_lineIndex = std::min(index, m_lines.size() - 1);
  UpdateInfo();
}

void StoryOverlay::UpdateInfo() {
  const std::string side = line().calm == 1 ? "Right" : "Left";
  for (const std::string each : {"Left", "Right"}) {
    find("ImageView_NameBoard" + each)->setVisible(each == side);
    find("ImageView_Head" + each)->setVisible(each == side);
  }
  auto* head = find<ImageView>("ImageView_Head" + side);
  head->loadTexture("head/big/" + std::to_string(line().head_id) + ".png");
  // Speakers on the right are mirrored.
  head->setScaleX(line().calm == 1 ? -1 : 1);
  // A line marked kNoName is spoken under the player's own nickname.
  find("ImageView_NameBoard" + side)
      ->find<Label>("Label_Name")
      ->setText(line().name == kNoName ? profile().szNickName : line().name);
  find<Label>("Label_StoryText")->setText(line().dialog);
}

void StoryOverlay::present(bool shown) {
  setVisible(shown);
  setTouchEnabled(shown);
  if (shown) UpdateInfo();
}

void StoryOverlay::resumeBattle() {
  // Over the town no battle is running, and there is nothing to resume.
  if (CCGamePKLayer* battle = runningBattle()) battle->show().OnStopAllArmature(false, false);
}
