#pragma once

#include <span>

#include "engine/ui/ImageView.h"

namespace engine {
class Label;
}

/// One entry of the handbook: a pet that was never owned shows as "???"; one that was shows its portrait, name, stars and a
/// frame that turns golden once it is activated. Its page owns it. Its tag is the pet's config id.
class CCPetMapCellImage : public engine::ImageView {
public:
  static CCPetMapCellImage* create(int petId) { return engine::create<CCPetMapCellImage>(petId); }
  explicit CCPetMapCellImage(int petId) : m_petId(petId) {}
  bool init() override;

  void setActivation();
  int petId() const { return m_petId; }
  /// Gives the names of every cell the size that the longest of them needs, so that the pages read alike: rows that
  /// shrank apart would stand in as many sizes as they have long names, and "???" would stand larger than any name.
  static void shareNameSize(std::span<CCPetMapCellImage* const> cells);

private:
  int m_petId;
  engine::ImageView* m_frame = nullptr;
  engine::Label* m_name = nullptr;
};
