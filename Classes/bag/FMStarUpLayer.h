#pragma once

#include "data/Attribute.h"
#include "shell/QorLayer.h"

/// Announces an enchant star: the bonus attribute that it has just switched on, and the element it favours. The forge owns
/// it; it closes itself.
class FMStarUpLayer : public QorLayer {
public:
  static FMStarUpLayer* create(int type, int value, PetShuXing element);
  bool init() override;
  void onEnter() override;

  void setData(int type, int value, PetShuXing element);

private:
  engine::Widget* m_body = nullptr;
};
