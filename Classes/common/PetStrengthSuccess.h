#pragma once

#include "shell/QorLayer.h"

struct PetItem;

namespace engine {
class Widget;
}

/// The growth result pop-up: one pet before and after a step of its growth, side by side with its stars and level, and its
/// health, attack and defence before and after. Its opener adds it where its rules say; a tap on it closes it.
class PetStrengthSuccess : public QorLayer {
public:
  /// The title of a star gained.
  static constexpr int kStarUpTitle = 2;

  /// A new pop-up, to be added by its opener.
  static PetStrengthSuccess* getInstence() { return engine::create<PetStrengthSuccess>(); }
  bool init() override;

  void show(const PetItem& before, const PetItem& after, int title);

private:
  engine::Widget* m_body = nullptr;
};
