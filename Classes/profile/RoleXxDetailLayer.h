#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "shell/QorLayer.h"

/// What all the trainer levels reached add to every pet of the team, one row for each of the twenty attributes. The training
/// screen owns it; it closes itself.
class RoleXxDetailLayer : public QorLayer {
public:
  static constexpr int kRows = 20;

  static RoleXxDetailLayer* create() { return engine::create<RoleXxDetailLayer>(); }
  bool init() override;
  void onEnter() override;

private:
  engine::Widget* m_panel = nullptr;
  std::array<engine::Label*, kRows> m_names{};
  std::array<engine::Label*, kRows> m_values{};
};
