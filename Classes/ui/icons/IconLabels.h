#pragma once

#include "engine/ui/AtlasLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

// The numbers and names on and under an icon. Their parents own them.

/// A level on a small dark plate.
class LevelLabel : public engine::Widget {
public:
  static LevelLabel* create() { return engine::create<LevelLabel>(); }
  static LevelLabel* create(int level);
  bool init() override;

  void setLevel(int level) { m_text->setText(std::to_string(level)); }
  void setFontSize(float size) { m_text->setFontSize(size); }

private:
  engine::Label* m_text = nullptr;
};

/// A name below the icon that holds it, never much wider than that icon.
class NameLabel : public engine::Label {
public:
  static NameLabel* create() { return engine::create<NameLabel>(); }
  static NameLabel* create(std::string text);
  bool init() override;

  void setNameTxt(std::string text) { setText(std::move(text)); }
};

/// A count of chips, which ends at its position.
class PieceNumTxt : public engine::Label {
public:
  static PieceNumTxt* create() { return engine::create<PieceNumTxt>(); }
  bool init() override;

  void setNum(int owned, int needed) { setText(std::to_string(owned) + "/" + std::to_string(needed)); }
  void setNum(int count) { setText(std::to_string(count)); }

protected:
  void layOut() override;

private:
  engine::ImageView* m_plate = nullptr;
};

/// A count of items, which ends at its position.
class PropNumTxt : public engine::AtlasLabel {
public:
  static PropNumTxt* create() { return engine::create<PropNumTxt>(); }
  bool init() override;

  void setNum(int count);

protected:
  void layOut() override;

private:
  engine::ImageView* m_plate = nullptr;
};

/// A coin and a price, below the icon that holds them.
class PriceTxt : public engine::Node {
public:
  static PriceTxt* create() { return engine::create<PriceTxt>(); }
  bool init() override;

  void setPrice(int amount);
  /// Gold, or else pet coins.
  void setType(bool gold);

private:
  engine::AtlasLabel* m_price = nullptr;
  engine::ImageView* m_coin = nullptr;
};

/// An amount for a sheet that has digits but no minus sign.
std::string digitsOf(int amount);
