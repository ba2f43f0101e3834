#include "collection/CCPetMapCellImage.h"

#include <algorithm>
#include <vector>

#include "Public/PicturePaths.h"
#include "data/GlobalPetMap.h"
#include "data/PetManager.h"
#include "engine/ui/Label.h"
#include "ui/NamesAlike.h"
#include "ui/icons/Stars.h"

using namespace engine;

namespace {

constexpr float kNameSize = 22;
// The first column stands five points inside the page, so a name may spread only a little beyond its cell.
constexpr float kNameWidth = 92;
constexpr Vec2 kNamePlace{0, -56};
constexpr Vec2 kStarsPlace{0, -30};
// The names stand on the light page, so they are written in ink.
constexpr Color kNameColor{97, 50, 10};
constexpr float kStarsScale = 0.8f;
constexpr const char* kGoldenFrame = "petpinzhi/CWTJ_huangjintouxiangkuang.png";
constexpr const char* kPlainFrame = "petpinzhi/CWTJ_zhengchangtouxiangkuang.png";

}  // namespace

bool CCPetMapCellImage::init() {
  loadTexture("tujian/CWTJ_weizhitouxiang.png");
  setTag(m_petId);
  CCGlobalPetMap& book = *CCGlobalPetMap::GetInstance();
  const Enum_Pet_Activation state = book.getActivation(m_petId);
  const PetConfig* config = PetManager::getInstence()->getPetConfig(m_petId);
  m_name = Label::create(state == kHandbookNeverOwned || !config ? "???" : config->name, kNameSize);
  // Long names shrink to the width of a column; the box catches what rounding the row's font size leaves over.
  m_name->setSize({kNameWidth, kNameSize + 8});
  m_name->setTextHorizontalAlignment(TextAlignment::Center);
  m_name->setColor(kNameColor);
  m_name->setPosition(kNamePlace);
  addChild(m_name);
  if (state == kHandbookNeverOwned || !config) return true;

  ImageView* portrait = ImageView::create(getPetPhotoPath(config->icon_id));
  addChild(portrait);
  m_frame = ImageView::create(state == kHandbookActivated ? kGoldenFrame : kPlainFrame);
  addChild(m_frame);
  Stars* stars = Stars::create(static_cast<unsigned>(std::max(book.getStars(m_petId), 0)));
  stars->setPosition(kStarsPlace);
  stars->setScale(kStarsScale);
  addChild(stars);
  return true;
}

void CCPetMapCellImage::shareNameSize(std::span<CCPetMapCellImage* const> cells) {
  std::vector<Label*> names;
  for (const CCPetMapCellImage* cell : cells) names.push_back(cell->m_name);
  sizeNamesAlike(names, kNameWidth);
}

void CCPetMapCellImage::setActivation() {
  if (m_frame) m_frame->loadTexture(kGoldenFrame);
}
