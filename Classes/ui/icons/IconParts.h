#pragma once

#include "engine/ui/ImageView.h"

// The pictures that icons are stacked from. Their parents own them. A quality that has no picture is drawn as the plainest.

namespace engine {
class Label;
}

/// The dark blue of plates and outlines.
inline constexpr engine::Color kIconInk{35, 47, 75};

/// Adds the child at an offset from the parent's origin, and returns it.
template <class T>
T* addAt(engine::Node* parent, T* child, engine::Vec2 position = {}, int zOrder = 0) {
  child->setPosition(position);
  parent->addChild(child, zOrder);
  return child;
}

engine::ImageView* addPicture(engine::Node* parent, std::string_view path, engine::Vec2 position = {}, int zOrder = 0);
/// Centres the label's one line in a box, which a long text shrinks to fit.
void keepInside(engine::Label* label, engine::Size box);
/// `path`, or `neutral` if the package has no such picture: for paths made from numbers that the server sent.
std::string pictureOr(std::string path, std::string neutral);

/// Has the sheets that the icons of items and of pets lie on decoded and uploaded ahead, which the first screen to show an
/// icon would otherwise decode and upload in the frame in which it opens.
void prepareIconSheets();

/// A gold coin.
class GoldIcon : public engine::ImageView {
public:
  static constexpr const char* kPicture = "publicicon/gold.png";

  static GoldIcon* create() { return engine::create<GoldIcon>(); }
  bool init() override;
};

/// The mark of a chip.
class PieceIcon : public engine::ImageView {
public:
  static PieceIcon* create() { return engine::create<PieceIcon>(); }
  bool init() override;
};

/// The frame around a selected icon.
class SelectEffct : public engine::ImageView {
public:
  static SelectEffct* create() { return engine::create<SelectEffct>(); }
  bool init() override;

  void loadPropSelectImg() { loadTexture("pinzhikuang/prop_choose.png"); }
};

/// The picture of a pet, an item or a piece of equipment, by its row's icon id.
class IconImage : public engine::ImageView {
public:
  static IconImage* create() { return engine::create<IconImage>(); }

  void setPetIcon(int iconId);
  void setPropIcon(int iconId);
  void setEqupIcon(int iconId);
};

/// The hollow frame that shows a pet's advance, or the quality of equipment.
class ColorBox : public engine::ImageView {
public:
  static ColorBox* create() { return engine::create<ColorBox>(); }
  static ColorBox* create(int advance);

  void setAdvance(int advance);
  /// A refine stage other than 0 has a frame of its own.
  void setQuality(int quality, int refineStage);
};

/// The background of a quality, which gives way to another while the icon is selected.
class IconBG : public engine::ImageView {
public:
  static IconBG* create() { return engine::create<IconBG>(); }

  void setQuality(int quality);
  void setBGSelect(bool selected);

private:
  int m_quality = 1;
  bool m_selected = false;
};

/// The badge of an element (shuxing).
class ShuXingIcon : public engine::ImageView {
public:
  static ShuXingIcon* create() { return engine::create<ShuXingIcon>(); }
  static ShuXingIcon* create(int element);

  /// Takes a `PetShuXing`.
  void setShuXing(int element);
};
