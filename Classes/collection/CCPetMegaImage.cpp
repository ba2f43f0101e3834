#include "collection/CCPetMegaImage.h"

#include <vector>

#include "Public/PicturePaths.h"
#include "data/PetManager.h"
#include "engine/ui/Label.h"
#include "ui/NamesAlike.h"
#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

constexpr Vec2 kPortraitPlace{0, 11};
// The name sits between the portrait and the card's lower edge, which lies 15 points above the picture's.
constexpr Vec2 kNamePlace{0, -40};
constexpr float kNameSize = 22;
constexpr float kNameScale = 0.8f;
constexpr float kNameWidth = 112;  // Before the scale: a long name shrinks to the inside of the cell.

}  // namespace

bool CCPetMegaImage::init() {
  loadTexture("mega/01.png");
  const PetConfig* config = PetManager::getInstence()->getPetConfig(m_petConfigId);
  addAt(this, ImageView::create(getPetPhotoPath(config ? config->icon_id : 0)), kPortraitPlace);
  addAt(this, ImageView::create("petpinzhi/petsmall_0.png"), kPortraitPlace);
  m_name = addAt(this, Label::create(config ? config->name : std::string(), kNameSize), kNamePlace);
  m_name->setSize({kNameWidth, kNameSize + 2});
  m_name->setTextHorizontalAlignment(TextAlignment::Center);
  m_name->setScale(kNameScale);
  m_glow = addAt(this, ImageView::create("pet/XUI_waifaguang.png"), Vec2{});
  setSele(m_selected);
  return true;
}

void CCPetMegaImage::shareNameSize(const Node& list) {
  std::vector<Label*> names;
  for (const RefPtr<Node>& child : list.getChildren()) {
    if (const auto* cell = dynamic_cast<const CCPetMegaImage*>(child.get())) names.push_back(cell->m_name);
  }
  sizeNamesAlike(names, kNameWidth);
}

void CCPetMegaImage::setSele(bool selected) {
  m_selected = selected;
  m_glow->setVisible(selected);
}
