/*
 * Builds one cell of the sign-in calendar. The widgets are laid out once, and the cell can then be
 * given one day after another, as each reward frame is replaced when new data comes in. Whether
 * the day is taken is set apart from its data and is kept only as the visibility of the mark.
 */
#include "welfare/SiginInCell.h"

#include "data/Language.h"
#include "data/SignInManager.h"
#include "engine/ui/Widgets.h"
#include "ui/cells/RewardCell.h"

using namespace engine;

namespace {

constexpr Color kDayInk{97, 50, 10};
constexpr float kRewardScale = 0.65f;
constexpr Vec2 kRewardPlaces[] = {{-186, -12}, {-101, -12}, {-16, -12}};
constexpr int kDaysOnAPage = 30;

}  // namespace

bool SiginInCell::init() {
  if (!Button::init()) return false;
  loadTextures("task/HD_pan01.png", "task/HD_pan01.png", "task/HD_pan01-2.png");
  ImageView* band = ImageView::create("task/HD_pan07.jpg");
  band->setPosition({0, -13});
  addChild(band);
  m_taken = ImageView::create("task/HD_pan04.png");
  addChild(m_taken, 9);
  ImageView* stamp = ImageView::create("fanyi/LBUI_qiandao.png");
  stamp->setPosition({153, -11});
  m_taken->addChild(stamp, 10);
  m_day = Label::create({}, 22);
  m_day->setColor(kDayInk);
  m_day->setPosition({-188, 39});
  m_day->setScale(0.9f);
  addChild(m_day, 1);
  setTaken(false);
  return true;
}

// Day 30 gives 29 % 30 + 1 = 30 and day 31 gives 30 % 30 + 1 = 1, so the number starts over on the
// second page.
void SiginInCell::setData(const SignInConfig* day) {
  setOneReward(0, day->item_type1, day->item_id1, day->item_number1);
  setOneReward(1, day->item_type2, day->item_id2, day->item_number2);
  setOneReward(2, day->item_type3, day->item_id3, day->item_number3);
  // Both pages count their days from 1; a blank row shows 0.
  m_day->setText(lang("the_x_day", day->config_id == 0 ? 0 : (day->config_id - 1) % kDaysOnAPage + 1));
}

void SiginInCell::setTaken(bool taken) { m_taken->setVisible(taken); }

bool SiginInCell::isTaken() const { return m_taken->isVisible(); }

// The slot's former frame goes first, or frames would pile up on refilling. An id of 0 means no
// reward, and its type is then passed as 0 too.
void SiginInCell::setOneReward(int slot, int type, int id, int number) {
  if (m_frames[slot]) m_frames[slot]->removeFromParent();
  RewardCell* frame = RewardCell::create(id == 0 ? 0 : type, id, number, id != 0);
  frame->setScale(kRewardScale);
  frame->setPosition(kRewardPlaces[slot]);
  addChild(frame, 2);
  m_frames[slot] = frame;
}
