/*
 * Loads the pictures that icons are made of, by paths built from ids, qualities and stages. Where
 * a frame or background may lack a picture, `pictureOr` swaps in the plainest one. `IconBG` keeps
 * its quality and its selection apart, and redraws from both whenever either changes.
 */
#include "ui/icons/IconParts.h"

#include "Public/PicturePaths.h"
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "engine/core/Files.h"
#include "engine/scene/Picture.h"
#include "engine/ui/Label.h"

using namespace engine;

ImageView* addPicture(Node* parent, std::string_view path, Vec2 position, int zOrder) {
  return addAt(parent, ImageView::create(path), position, zOrder);
}

void keepInside(Label* label, Size box) {
  // These alignments replace earlier ones, so a caller that wants another must set it afterwards.
  label->setTextHorizontalAlignment(TextAlignment::Center);
  label->setTextVerticalAlignment(VerticalAlignment::Center);
  label->setSize(box);
}

std::string pictureOr(std::string path, std::string neutral) {
  // A path that does not end in ".png" counts as missing, and the file lookup is then skipped.
  return path.ends_with(".png") && files::exists(path) ? path : neutral;
}

bool GoldIcon::init() {
  loadTexture(kPicture);
  return true;
}

bool PieceIcon::init() {
  loadTexture("fanyi/bag/IMG_piece.png");
  return true;
}

bool SelectEffct::init() {
  loadTexture("pinzhikuang/xuanzhong.png");
  return true;
}

// The two paths are also the fallbacks of `IconBG` and of `setAdvance`.
void prepareIconSheets() {
  // The plainest frames lie on the sheets of the icons that they frame.
  engine::preparePicture(GetEquipBgImgPath(1));
  // Uploaded too: making the pets' sheet's texture, some 2.5 ms, is the most of the first drawing of the growth hub.
  engine::preparePicture(getBigPetColorBoxPath(0), engine::Readied::Uploaded);
}

void IconImage::setPetIcon(int iconId) { loadTexture(getPetPhotoPath(iconId)); }

void IconImage::setPropIcon(int iconId) { loadTexture(CGlobalPropInfo::getPropIconPath(iconId)); }

void IconImage::setEqupIcon(int iconId) { loadTexture(CGlobalEquipInfo::getEquipPath(iconId)); }

ColorBox* ColorBox::create(int advance) {
  ColorBox* box = create();
  box->setAdvance(advance);
  return box;
}

void ColorBox::setAdvance(int advance) { loadTexture(pictureOr(getBigPetColorBoxPath(advance), getBigPetColorBoxPath(0))); }

void ColorBox::setQuality(int quality, int refineStage) {
  // An unknown pair falls back to quality 1, unrefined, and not to the same quality without its
  // stage.
  loadTexture(pictureOr(getColorBoxPath(quality, refineStage), getColorBoxPath(1, 0)));
}

void IconBG::setQuality(int quality) {
  m_quality = quality;
  // Redraws with the selection unchanged: a selected icon keeps its highlight, and the new quality
  // appears once it is deselected.
  setBGSelect(m_selected);
}

void IconBG::setBGSelect(bool selected) {
  m_selected = selected;
  // The highlight hides the quality but does not forget it. With quality 3, selecting loads the
  // highlight, and deselecting loads the background for 3 again, or that for 1 if 3 has none.
  loadTexture(selected ? "pinzhikuang/bg_xuanzhong.png" : pictureOr(GetEquipBgImgPath(m_quality), GetEquipBgImgPath(1)));
}

ShuXingIcon* ShuXingIcon::create(int element) {
  ShuXingIcon* icon = create();
  icon->setShuXing(element);
  return icon;
}

void ShuXingIcon::setShuXing(int element) { loadTexture(pictureOr(getShuxingPath(element), {})); }
