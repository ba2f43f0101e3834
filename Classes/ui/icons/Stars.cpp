/*
 * Keeps a row of star pictures in step with a number by adding or removing just the difference,
 * then shifts the row to centre it. Equipment stars work the other way: all are made at once and
 * hidden as needed.
 */
#include "ui/icons/Stars.h"

#include <algorithm>

#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

constexpr float kStarPitch = 15;
/// Far more than any pet has: it only keeps a negative count, which arrives as a huge one, from exhausting the memory.
constexpr unsigned kLongestRow = 32;
constexpr int kEquipStars = 3;
constexpr float kEquipStarPitch = 22;

}  // namespace

Stars* Stars::create(unsigned count) {
  Stars* stars = create();
  stars->setNum(count);
  return stars;
}

bool Stars::init() {
  m_row = addAt(this, Node::create());
  return true;
}

void Stars::setNum(unsigned count) {
  const int wanted = std::min(count, kLongestRow);
  // The row is emptied whenever it changes between grey and real stars; otherwise the grey one
  // would be counted as a real star below.
  if (m_isGreyStar != (wanted == 0)) m_row->removeAllChildren();
  m_isGreyStar = wanted == 0;

  if (m_isGreyStar) {
    if (shown() == 0) addStar("pet/xingxing_hui.png", 0);
  } else {
    while (shown() > wanted) m_row->removeChildByTag(shown());
    while (shown() < wanted) addStar("pet/XUI_xingxing.png", shown() + 1);
  }
  // Three stars stand at 0, 15 and 30, so the row moves to -15.
  m_row->setPositionX(-(shown() - 1) * kStarPitch / 2);
}

void Stars::addStar(const char* picture, int tag) { addPicture(m_row, picture, {shown() * kStarPitch, 0})->setTag(tag); }

void Stars::setColorful(bool colourful) {
  // Reaches the stars present now; those that `setNum` adds later do not take it over.
  for (Node* star : m_row->getChildren()) star->setShaderProgram(colourful ? kColorProgram : kGreyProgram);
}

bool EquipStar::init() {
  for (int star = 0; star < kEquipStars; ++star) addPicture(this, "equip/FMUI_xingxing.png", {0, star * kEquipStarPitch});
  return true;
}

void EquipStar::setStarNum(int count) {
  for (int index = 0; Node * star : getChildren()) star->setVisible(index++ < count);
}
