#pragma once

#include <vector>

#include "data/GolbalMailList.h"
#include "engine/core/Geometry.h"
#include "shell/QorLayer.h"
#include "ui/Window.h"

namespace engine {
class Button;
class Label;
class ScrollView;
}  // namespace engine
namespace pro_mail {
class SReadMail;
}

/// One opened mail: its text, up to five of its goods, and the button that claims them all. The running scene owns it; it
/// closes itself.
class MailTheme : public QorLayer {
public:
  static constexpr int kZOrder = 7;
  static constexpr int kSlots = 5;

  static MailTheme* create() { return engine::create<MailTheme>(); }
  static void MailThemeShow(const pro_mail::SReadMail& reply);
  /// Ends a claim that the server granted: the goods themselves come as their own pushes.
  static void GetReward(int mailId);
  bool init() override;
  void onEnter() override;

  void SetData(const pro_mail::SReadMail& reply);
  void reload();

private:
  void showText();
  void showGoods();
  void centreSlotsInUse(int shown);
  void claim();
  void close();

  MailInfo m_mail;
  std::string m_text;
  std::vector<RewardInfo> m_rewards;
  engine::Button* m_claim = nullptr;
  engine::ScrollView* m_textView = nullptr;
  engine::Label* m_title = nullptr;
  engine::Widget* m_slots[kSlots] = {};
  engine::Vec2 m_slotPlaces[kSlots] = {};
  engine::Label* m_counts[kSlots] = {};
};
