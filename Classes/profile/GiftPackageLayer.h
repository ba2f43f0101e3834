#pragma once

#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

/// Redeems a gift code: the player types it, the server grants its pack once, and the granted rewards are shown. The profile
/// window owns it; it stays open for further codes until it is cancelled.
class GiftPackageLayer : public QorLayer {
public:
  static GiftPackageLayer* create() { return engine::create<GiftPackageLayer>(); }
  bool init() override;
  void onEnter() override;

  /// Ten digits or capital letters, and nothing else.
  static bool isWellFormed(std::string_view code, int characters);

private:
  void OnButtonRedeem();
  void OnButtonCancel();
  void getPackCallback(const char* data, int len);

  engine::Widget* m_panel = nullptr;
  LifetimeLog m_lifetime{"GiftPackageLayer"};
  Replies m_replies{this};
};
