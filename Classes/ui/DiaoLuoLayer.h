#pragma once

#include <vector>

#include "shell/QorLayer.h"

/// The pop-up that says where a thing drops (diaoluo), and leads to those stages. The scene owns it, and it closes itself.
class DiaoLuoLayer : public QorLayer {
public:
  /// Lists the first three key stages that drop the thing. The count of a pet is its strive.
  static DiaoLuoLayer* show(int type, int id, int count);
  /// Lists these two stages instead.
  static DiaoLuoLayer* show(int type, int id, int count, int stage1, int stage2);

  /// Lists nothing yet, and is not in the scene.
  static DiaoLuoLayer* create(int type, int id, int count) { return engine::create<DiaoLuoLayer>(type, id, count); }
  DiaoLuoLayer(int type, int id, int count);
  bool init() override;

private:
  void showThing();
  std::vector<int> findStages() const;
  void initFB(const std::vector<int>& stages);
  void fillRow(engine::Widget* row, int stage);
  void goTo(int stage);

  const int m_type;
  const int m_id;  ///< For a pet, that of its family's first form, which is the one that drops.
  const int m_count;
  engine::Widget* m_box = nullptr;
};
