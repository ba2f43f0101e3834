#pragma once

#include <string>
#include <vector>

#include "engine/ui/ImageView.h"
#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

namespace engine {
class ScrollView;
}

/// One guild of the ranking.
struct GuildRankData {
  int guild_id = 0;
  int level = 0;
  int member_number = 0;
  std::string guild_name;
  std::string chairman_name;
  int contribution = 0;
  int rank = 0;
};

/// One row of the ranking: name and count, chairman, level, id, contribution and rank. The list owns it.
class GuildRankCell : public engine::ImageView {
public:
  static GuildRankCell* create() { return engine::create<GuildRankCell>(); }
  bool init() override;
  void setData(const GuildRankData& guild);
  int guildId() const { return m_guildId; }

private:
  engine::Widget* m_content = nullptr;  // a child: what setData filled in
  int m_guildId = 0;
};

/// The server's guild ranking, and the player's own guild below it when it ranks lower than the list goes. The window that
/// opens it (the join window or the guild window) owns it; it closes itself.
class GuildRankLayer : public QorLayer {
public:
  static constexpr int kZOrder = 1000;
  static GuildRankLayer* create() { return engine::create<GuildRankLayer>(); }
  bool init() override;
  void onEnter() override;
  void setRanks(const std::vector<GuildRankData>& ranks);

private:
  void closeBtnTouch();
  void getRankListCallback(const char* data, int len);

  engine::ScrollView* m_list = nullptr;
  LifetimeLog m_lifetime{"GuildRankLayer"};
  Replies m_replies{this};
};
