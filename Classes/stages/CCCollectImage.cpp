/*
 * Draws one row of the favourites' list for a single stage and acts on its buttons. Everything is
 * built once in init, and later calls only switch the remove overlay or renew the elite attempts.
 * The row reaches its surroundings through the stage hub and the favourites' window, either of
 * which may be absent, so the handlers check before using them. Its tag tells the list which row
 * is meant.
 */
#include "stages/CCCollectImage.h"

#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "engine/ui/Widgets.h"
#include "stages/CCCollectLayer.h"
#include "stages/CCFBLayer.h"
#include "stages/StageChecks.h"
#include "ui/UIDialogLayer.h"
#include "ui/WindowTags.h"
#include "ui/cells/RewardCell.h"
#include "ui/icons/IconParts.h"
#include "ui/tips/QorTip.h"

using namespace engine;

namespace {

CGlodalTollgate& stages() { return *CGlodalTollgate::GetInstance(); }
CCCollectLayer* favourites() { return findWindow<CCCollectLayer>(TAG_STAGE_FAVOURITES); }

Label* addLine(Widget* cell, std::string text, Vec2 position, Color color) {
  constexpr float kFontSize = 22;
  constexpr Size kBox{130, 28};
  Label* label = addAt(cell, Label::create(std::move(text), kFontSize), position);
  label->setColor(color);
  keepInside(label, kBox);
  return label;
}

}  // namespace

bool CCCollectImage::init() {
  loadTexture("shoucang/shoucang_xiaodiban.png");
  addRewards();
  addSweepButton();
  addName();
  addRemoveOverlay();
  return true;
}

void CCCollectImage::addRewards() {
  // Without a stage hub there is no preview to ask for, and the row simply shows no rewards.
  const tagShowReward rewards = stageHub() ? stageHub()->rewardPreview(m_stage) : tagShowReward{};
  for (int i = 0; const RewardItem& reward : rewards) {
    // Frames stand 100 apart: the first at x -219, the second at -119, the third at -19. The tag
    // takes the same index, which moves on only after the position has used it.
    Widget* frame = addPicture(this, "gonggong/chongwushiyong2.png", {100 * static_cast<float>(i) - 219, 2});
    frame->setTag(i++);
    frame->setScale(0.9f);
    frame->addChild(RewardCell::create(reward.reward_type, reward.config_id));
    showTipWhilePressed(frame, reward);
  }
}

void CCCollectImage::addSweepButton() {
  const bool elite = stages().isElite(m_stage);
  Widget* button = addAt(this, Button::create("fubeng/XZDUI_anniu3.png", "fubeng/XZDUI_anniu4.png"), {300, -24});
  button->setName("Button_sweep");
  button->setScale(0.75f);
  button->onTap(this, &CCCollectImage::OnSweep);
  addPicture(this, elite ? "fanyi/fubeng/KJUI_zi2.png" : "fanyi/fubeng/KJUI_zi1.png", {302, 32});
  // An ordinary stage stops here and m_attemptsLeft stays null, which updateUI relies on.
  if (!elite) return;

  addPicture(this, "fanyi/shoucang/shoucang_shengyucishu.png", {294, 7})->setScale(0.7f);
  m_attemptsLeft = addAt(this, AtlasLabel::create({}, "task/TASK_num.png", {14, 20}, '0'), {353, 7});
  m_attemptsLeft->setScale(0.9f);
  // The number was created with an empty text and gets its first value here.
  updateUI();
}

void CCCollectImage::addName() {
  constexpr Size kEnterArea{130, 80};
  Widget* area = addPicture(this, "gonggong/kongbai.png", {-328, -21});
  area->setName("Image_enter");
  area->setSize(kEnterArea);
  area->setTouchEnabled(true);
  area->onTap(this, &CCCollectImage::OnGoIn);

  addLine(this, lang("chapter_" + std::to_string(stages().GetData(Enum_chapter_id, m_stage))), {-329, 13}, {255, 245, 191});
  addLine(this, stages().GetTollgateName(m_stage), {-328, -12}, {97, 50, 10})->setScale(0.9f);
}

// Called last in init so that the overlay lies over the row's other parts. SetRemove uses both
// pointers, so it can run only after they are set.
void CCCollectImage::addRemoveOverlay() {
  m_overlay = addPicture(this, "shoucang/shoucang_zhezhao.png");
  m_removeButton = addAt(m_overlay, Button::create("fanyi/shoucang/shoucang_yichu3.png", "fanyi/shoucang/shoucang_yichu4.png"));
  m_removeButton->setName("Button_remove");
  m_removeButton->onTap(this, &CCCollectImage::OnRemoveCell);
  SetRemove(false);
}

void CCCollectImage::SetRemove(bool removing) {
  m_overlay->setVisible(removing);
  // Visibility and touch change together, so that a hidden overlay doesn't take the presses meant
  // for the buttons beneath it.
  m_overlay->setTouchEnabled(removing);
  m_removeButton->setTouchEnabled(removing);
}

void CCCollectImage::updateUI() {
  if (m_attemptsLeft) m_attemptsLeft->setText(std::to_string(eliteAttemptsLeft(m_stage)));
}

void CCCollectImage::OnGoIn() {
  if (CCFBLayer* hub = stageHub()) {
    // The hub's message is opened for the selected stage, so the selection has to come first.
    stages().SetTollgateId(m_stage);
    hub->OpenFBMessageEX();
  }
  // Runs with or without a hub. It comes last because the list owns this row, which may not
  // outlive the window.
  removeWindow<CCCollectLayer>(TAG_STAGE_FAVOURITES);
}

void CCCollectImage::OnSweep() {
  if (!favourites()) return;
  const int count = repeatedSweepCount(m_stage);
  // Noted before the checks, so it holds the latest attempt even when one of them ends the sweep.
  favourites()->pendingSweep() = {.count = count, .stage = m_stage, .cell = getTag()};
  if (!maySweepRepeatedly()) return;
  stages().SetTollgateId(m_stage);
  if (!ensureFitToSweep(this, m_stage, count)) return;
  // With a count of 10, ten tickets send the sweep at once, while nine lead to the question about
  // buying.
  if (profile().nSweep >= count) return sendSweep(m_stage, count);
  // Unlike the stage detail, the cell leaves it to the server whether the diamonds suffice.
  askToConfirm(this, lang("buy_Sweep"), [count] { sendBuyTickets(count); });
}

void CCCollectImage::OnRemoveCell() {
  if (!favourites()) return;
  // The stage leaves the stored favourites before the list handles the row. Nothing may touch the
  // row after the second call, as the list may have released it.
  CCCollectLayer::RemoveCollect(m_stage);
  favourites()->OnRemoveCell(getTag());
}
