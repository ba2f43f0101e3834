/*
 * Sets up the labels of an icon: fonts, anchors, and the dark plates that follow the counts. A
 * count's `layOut` override first lets the base class measure the text and then fits the plate to
 * it, so the plate keeps up with the number.
 */
#include "ui/icons/IconLabels.h"

#include <algorithm>

#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

constexpr float kSmallFont = 16;
constexpr Vec2 kRightAligned{1, 0.5f};
constexpr float kPlatePadding = 6;

void useCountDigits(AtlasLabel* label) {
  label->setProperty("0", "gonggong/NUM_whitewumiaobian.png", {13, 19}, '0');
  label->setAnchorPoint(kRightAligned);
}

/// Counts are white, and need a dark plate behind them to be read on a bright picture.
ImageView* addPlate(Widget* count) {
  ImageView* plate = ImageView::create("gonggong/count_plate.png");
  plate->setCapInsets({9, 8, 9, 8});
  // A child of the count, so it moves along with it; z-order -1 puts it behind the digits.
  count->addChild(plate, -1);
  return plate;
}

void fitPlate(ImageView* plate, const Widget& count, float height) {
  // A layout may come before `init` has made the plate.
  if (!plate) return;
  const float width = count.getSize().width;
  // An empty count hides its plate, or a bare dark square would remain.
  plate->setVisible(width > 0);
  // Padding goes on both sides, and the plate is never narrower than it is high: at height 18, a
  // text 20 wide gets 32, and one 4 wide gets 18 instead of 16.
  plate->setSize({std::max(width + 2 * kPlatePadding, height), height});
  plate->setPosition(count.localBounds().center());
}

}  // namespace

// A negative amount becomes "0": -3 would need the missing minus sign.
std::string digitsOf(int amount) { return std::to_string(std::max(amount, 0)); }

LevelLabel* LevelLabel::create(int level) {
  LevelLabel* label = create();
  label->setLevel(level);
  return label;
}

bool LevelLabel::init() {
  ImageView* plate = addPicture(this, "gonggong/UI_LVdikuang.png");
  m_text = addAt(this, Label::create({}, kSmallFont), {}, 1);
  // Leaves one unit free at each side of the plate, so a long level shrinks instead of spilling
  // over.
  keepInside(m_text, {plate->getSize().width - 2, 24});
  return true;
}

NameLabel* NameLabel::create(std::string text) {
  NameLabel* label = create();
  label->setNameTxt(std::move(text));
  return label;
}

bool NameLabel::init() {
  setFontSize(22);
  setOutline(kIconInk, 2);
  keepInside(this, {108, 32});
  setPositionY(-66);
  return true;
}

bool PieceNumTxt::init() {
  m_plate = addPlate(this);
  setAnchorPoint(kRightAligned);
  setFontSize(kSmallFont);
  // Fits the plate to the still empty text, which hides it until a count is set.
  layOut();
  return true;
}

void PieceNumTxt::layOut() {
  Label::layOut();
  fitPlate(m_plate, *this, 18);
}

bool PropNumTxt::init() {
  m_plate = addPlate(this);
  useCountDigits(this);
  setPosition({52, -24});
  layOut();
  return true;
}

void PropNumTxt::setNum(int count) { setText(digitsOf(count)); }

void PropNumTxt::layOut() {
  AtlasLabel::layOut();
  fitPlate(m_plate, *this, 26);
}

bool PriceTxt::init() {
  m_price = addAt(this, AtlasLabel::create(), {52, -68});
  useCountDigits(m_price);
  m_coin = addAt(this, GoldIcon::create(), {-46, -67});
  return true;
}

void PriceTxt::setPrice(int amount) { m_price->setText(digitsOf(amount)); }

void PriceTxt::setType(bool gold) {
  m_coin->loadTexture(gold ? GoldIcon::kPicture : "gonggong/BBUI_chongwubi.png");
  // Both cases set the scale, so a label switched from pet coins back to gold regains its full
  // size.
  m_coin->setScale(gold ? 1 : 0.5f);
}
