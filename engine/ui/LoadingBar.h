#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// A picture that is filled from the left by a percentage. Its parent owns it.
class LoadingBar : public ImageView {
public:
  static constexpr float kFull = 100;

  static LoadingBar* create(std::string_view path = {});

  float getPercent() const { return m_percent; }
  /// Kept within 0 to 100; the result of dividing nothing by nothing counts as 0.
  void setPercent(float percent);

protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget& other) override;

private:
  float m_percent = kFull;
};

}  // namespace engine
