#pragma once

#include "engine/ui/ImageView.h"

/// One entry of the handbook: a pet that was never owned shows as "???"; one that was shows its portrait, name, stars and a
/// frame that turns golden once it is activated. Its page owns it. Its tag is the pet's config id.
class CCPetMapCellImage : public engine::ImageView {
public:
  static CCPetMapCellImage* create(int petId) { return engine::create<CCPetMapCellImage>(petId); }
  explicit CCPetMapCellImage(int petId) : m_petId(petId) {}
  bool init() override;

  void setActivation();
  int petId() const { return m_petId; }

private:
  int m_petId;
  engine::ImageView* m_frame = nullptr;
};
