#pragma once

#include <string>
#include <vector>

#include "activity/ActivityBase.h"
#include "data/ActivityRules.h"
#include "engine/ui/AtlasLabel.h"
#include "ui/Replies.h"
#include "ui/Window.h"

/// One lot of the auction, as its definition lists it: a reward and the number of its tickets.
struct ActivityAuctionInfo {
  int reward_type = 0;
  int reward_id = 0;
  int reward_count = 0;
  int ticket_total = 0;
};

/// The lottery auction: the lot on sale now, its tickets left and the player's own, and buttons that buy one, ten or a hundred
/// tickets for diamonds. The game server draws the lots; the panel also opens the list of their winners.
class ActivityAuction : public ActivityBase {
public:
  static ActivityAuction* create() { return engine::create<ActivityAuction>(); }
  ~ActivityAuction() override;
  bool init() override;

  int getContantHeight() override { return 262; }
  void resetPostion() override;
  void loadJson(const std::string& file, time_t begin, time_t end) override;
  void registNetMsg() override;

  void GetCurAhID();
  void updateCurAuction();

  const std::vector<ActivityAuctionInfo>& lots() const { return m_lots; }
  int currentLot() const { return m_currentLot; }

private:
  void buyTouch(engine::Widget* sender, engine::TouchEvent event);
  void backTouch(engine::Widget* sender, engine::TouchEvent event);
  void itemTipTouch(engine::Widget* sender, engine::TouchEvent event);

  void BuyLotteryCallback(const char* data, int len);
  void GetCurAhIDCallback(const char* data, int len);
  void GetSuccessPlayerCallback(const char* data, int len);

  /// The lot at a position that the server named, or none when the position lies outside the list.
  const ActivityAuctionInfo* lotAt(int id) const;

  std::vector<ActivityAuctionInfo> m_lots;
  int m_currentLot = -1;
  int m_ticketsLeft = 0;
  int m_ownTickets = 0;

  engine::Widget* m_content = nullptr;
  engine::Label* m_title = nullptr;
  engine::Label* m_body = nullptr;
  engine::ImageView* m_lotPicture = nullptr;
  engine::AtlasLabel* m_total = nullptr;
  engine::AtlasLabel* m_left = nullptr;
  engine::AtlasLabel* m_mine = nullptr;
  std::vector<engine::Widget*> m_buyButtons;
  Replies m_replies{this};
};
