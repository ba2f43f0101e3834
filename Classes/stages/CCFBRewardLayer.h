#pragma once

#include "ui/Window.h"

class CCFBLayer;

/// A chapter's star box: the rewards for three stars on every key stage. The stage hub owns it and closes it.
class CCFBRewardLayer : public engine::TouchGroup {
public:
  static CCFBRewardLayer* create(CCFBLayer& hub, bool elite, int chapter) {
    return engine::create<CCFBRewardLayer>(hub, elite, chapter);
  }
  CCFBRewardLayer(CCFBLayer& hub, bool elite, int chapter);
  bool init() override;

  bool isElite() const { return m_elite; }
  /// Records the claim and shows what it brought.
  void GetSucceed();

private:
  void showRewards(engine::Widget* body);
  void OnButtonGet();

  CCFBLayer& m_hub;
  int m_chapter;
  bool m_elite;
};
