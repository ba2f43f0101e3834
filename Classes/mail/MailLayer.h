#pragma once

#include "shell/QorLayer.h"
#include "ui/Window.h"

namespace engine {
class ScrollView;
}

/// The mailbox: the player's mails in the store's order, one row a frame. A tapped row opens its mail. The running scene owns
/// it; it closes itself, and `GetMailLayer` forgets it when it goes.
class MailLayer : public QorLayer {
public:
  static constexpr int kZOrder = 6;

  static MailLayer* create() { return engine::create<MailLayer>(); }
  static void MailShow();
  static MailLayer* GetMailLayer() { return _mail_layer; }
  ~MailLayer() override;
  bool init() override;
  void onEnter() override;

  /// Rebuilds every row from the store.
  void reloadcell();

private:
  static MailLayer* _mail_layer;

  void addRow(int index);
  void close();

  engine::ScrollView* m_list = nullptr;
  engine::Widget* m_backdrop = nullptr;  ///< Behind the rows; it is all that an empty mailbox shows.
  LifetimeLog m_lifetime{"MailLayer"};
};
