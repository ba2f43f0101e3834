/*
 * Builds a shop row out of child widgets at fixed offsets from the row's centre. What stays the
 * same is drawn once, and the two widgets that change later are returned to the caller. They also
 * carry names, by which they can be found in the tree.
 */
#include "ui/cells/ShopRow.h"

#include "data/Language.h"
#include "engine/ui/Widgets.h"
#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

constexpr Color kCountColour{255, 204, 0};
constexpr float kSmallTextScale = 0.7f;
constexpr float kTextSize = 22;
constexpr float kPriceIconScale = 0.3f;
constexpr Vec2 kGoodsPlace{-182, 0};
constexpr Color kNameColour{255, 240, 214};
constexpr float kNameSize = 24;
// Between the goods and the buy button; a long name shrinks to that width.
constexpr Vec2 kNamePlace{-20, 4};
// Centred on x -20, the box spans -130 to 90, between the goods at -182 and the button at 179.
constexpr Size kNameBox{220, kNameSize + 4};

Label* addSmallText(Node* parent, std::string text, Vec2 place) {
  Label* label = addAt(parent, Label::create(std::move(text), kTextSize), place);
  label->setScale(kSmallTextScale);
  return label;
}

}  // namespace

ShopRowParts drawShopRow(ImageView* row, const std::string& backdrop, int id, long long price, Node* goods, long long amount,
                         std::string name) {
  row->loadTexture(backdrop);
  row->setTag(id);
  addPicture(row, "xiuxing/XX_imgKuang.png", {-1, 2});
  addSmallText(row, lang("surplus"), {175, 37})->setColor(kCountColour);
  // Starts empty: the caller writes the number of purchases left through the returned pointer.
  Label* left = addSmallText(row, {}, {216, 37});
  left->setName("Label_left");
  left->setColor(kCountColour);

  Button* buy = addAt(row, Button::create("fanyi/xiuxing/XX_btnGoumai00.png", "fanyi/xiuxing/XX_btnGoumai01.png"), {179, -7});
  buy->setName("Button_goumai");
  // The button carries the id too, so a listener can read it from the widget that was pressed.
  buy->setTag(id);
  buy->setTouchEnabled(true);
  addPicture(buy, "item/icon/39902.png", {-22, -9})->setScale(kPriceIconScale);
  addSmallText(buy, std::to_string(price), {10, -8});

  addPicture(row, "pinzhikuang/prop_orange.png", kGoodsPlace);
  // Shares its place and z-order with the orange frame, so only the order of adding sets the two
  // apart.
  addAt(row, goods, kGoodsPlace);
  AtlasLabel* count =
      addAt(row, AtlasLabel::create(std::to_string(amount), "gonggong/PUB_miaobianfenhao.png", {10, 14}, '0'), {-142, -34});
  // Anchored at its right edge: the amount ends at x -142 and longer numbers grow to the left.
  count->setAnchorPoint({1, 0.5f});

  Label* title = addAt(row, Label::create(std::move(name), kNameSize), kNamePlace);
  title->setName("Label_name");
  title->setSize(kNameBox);
  title->setTextHorizontalAlignment(TextAlignment::Center);
  title->setColor(kNameColour);
  return {left, buy};
}
