#pragma once

#include "data/GlobalChat.h"
#include "shell/QorLayer.h"
#include "ui/Window.h"

/// The card of a fight shared in chat: both players, their teams, who won, and a button that plays the fight again on the
/// battle screen. It stands under the arena's tag, so that the battle screen shows it again after the replay. The running scene
/// owns it; it closes itself, and `_replayer_chat` forgets it when it goes.
class RePlayerChat : public QorLayer {
public:
  static constexpr int kZOrder = 9998;

  static RePlayerChat* create() { return engine::create<RePlayerChat>(); }
  static void ShowChatReplayer(const ReplayerPack* replay);
  /// Has the loader decode and upload the card's pictures, for a window that shows a fight's link: the card opens on the
  /// server's answer to a tap on the link, too soon after it to decode them in between.
  static void preparePictures();
  static RePlayerChat* openCard() { return _replayer_chat; }
  ~RePlayerChat() override;
  bool init() override;

  void SetData(const ReplayerPack* replay);

private:
  static RePlayerChat* _replayer_chat;

  void showSide(engine::Widget* side, int level, const std::string& name, int icon, bool won, const std::vector<PetData>& team);
  void RePlayer();
  void Close();

  ReplayerPack m_replay;
  engine::Widget* m_attacker = nullptr;
  engine::Widget* m_defender = nullptr;
};
