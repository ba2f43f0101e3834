#pragma once

#include "engine/ui/ImageView.h"

namespace engine {
class Label;
}

/// One species in the mega screen's list: its portrait, frame and name, and a glow while it is selected. The list owns it; its
/// tag is the species in the mega tab and the offer's row in the transform tab.
class CCPetMegaImage : public engine::ImageView {
public:
  static CCPetMegaImage* create(int petConfigId, bool selected) { return engine::create<CCPetMegaImage>(petConfigId, selected); }
  CCPetMegaImage(int petConfigId, bool selected) : m_petConfigId(petConfigId), m_selected(selected) {}
  bool init() override;

  void setSele(bool selected);
  int petConfigId() const { return m_petConfigId; }
  /// Gives the names of the cells in a list the size that the longest of them needs, so that the row reads alike.
  static void shareNameSize(const engine::Node& list);

private:
  int m_petConfigId;
  bool m_selected;
  engine::ImageView* m_glow = nullptr;
  engine::Label* m_name = nullptr;
};
