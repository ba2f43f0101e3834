#pragma once

#include "engine/ui/Button.h"

namespace engine {
class ImageView;
class Label;
}  // namespace engine
struct SignInConfig;

/// One day of the sign-in calendar: its three rewards, its number on the page and the mark of a day taken. The page owns it.
class SiginInCell : public engine::Button {
public:
  static SiginInCell* create() { return engine::create<SiginInCell>(); }
  bool init() override;

  void setData(const SignInConfig* day);
  /// Taken days show the mark; only the claimable one answers touches.
  void setTaken(bool taken);
  bool isTaken() const;

private:
  void setOneReward(int slot, int type, int id, int number);

  engine::ImageView* m_taken = nullptr;
  engine::Label* m_day = nullptr;
  engine::Widget* m_frames[3] = {};
};
