#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ImageView.h"
#include "engine/ui/TouchGroup.h"
#include "ui/Window.h"

namespace engine {
class ScrollView;
enum class ScrollEvent;
}  // namespace engine

/// A pet of a ranked member; the rankings show none.
struct IntegralRankPet {
  int pet_id = 0;
};

/// One member of the guild's boss ranking.
struct IntegralRankInfo {
  int rank = 0;  ///< As the server numbers it.
  int score = 0;
  std::string name;
  std::vector<IntegralRankPet> pets;
};

/// One guild of the boss ranking across servers.
struct GuildPKRankInfo {
  int rank = 0;  ///< Its place in the list, from 1.
  int score = 0;
  std::string guild_name;
  std::string server_name;
};

/// One member's row: place, name and score. The ranking's list owns it.
class CCGuildIntegralRankImage : public engine::ImageView {
public:
  static CCGuildIntegralRankImage* create(IntegralRankInfo info) {
    return engine::create<CCGuildIntegralRankImage>(std::move(info));
  }
  explicit CCGuildIntegralRankImage(IntegralRankInfo info) : m_info(std::move(info)) {}
  ~CCGuildIntegralRankImage() override = default;
  bool init() override;

private:
  IntegralRankInfo m_info;  // until init has drawn it
};

/// One guild's row: place, score, guild and server. The ranking's list owns it.
class CCGuildPKRankImage : public engine::ImageView {
public:
  static CCGuildPKRankImage* create(GuildPKRankInfo info) { return engine::create<CCGuildPKRankImage>(std::move(info)); }
  explicit CCGuildPKRankImage(GuildPKRankInfo info) : m_info(std::move(info)) {}
  ~CCGuildPKRankImage() override = default;
  bool init() override;

private:
  GuildPKRankInfo m_info;  // until init has drawn it
};

/// What both boss rankings share: a list of rows from the top, arrows that say whether there is more above or below, and a touch
/// anywhere that closes the ranking. The guild window owns it.
class BossRankingLayer : public engine::TouchGroup {
public:
  void OnButtonEixt();
  void OnScrollViewEvent(engine::ScrollView* sender, engine::ScrollEvent event);

protected:
  /// Loads the ranking's layout for `count` rows and hides its sample row; the list to fill, or null when the layer cannot be
  /// made.
  engine::ScrollView* openRanking(const char* layout, const char* sampleRow, int count);
  /// The layout's board, which holds the list.
  engine::Widget* body() const { return m_body; }

private:
  engine::Widget* m_body = nullptr;
  engine::Widget* m_up = nullptr;
  engine::Widget* m_down = nullptr;
  int m_count = 0;
};

/// The boss scores of the guild's members, as the server ranked them.
class CCGuildIntegralRankLayer : public BossRankingLayer {
public:
  static CCGuildIntegralRankLayer* create(std::vector<IntegralRankInfo> ranks) {
    return engine::create<CCGuildIntegralRankLayer>(std::move(ranks));
  }
  explicit CCGuildIntegralRankLayer(std::vector<IntegralRankInfo> ranks) : m_ranks(std::move(ranks)) {}
  ~CCGuildIntegralRankLayer() override = default;
  bool init() override;

private:
  std::vector<IntegralRankInfo> m_ranks;
  LifetimeLog m_lifetime{"CCGuildIntegralRankLayer"};
};

/// The boss scores of the guilds across servers, and the boss level.
class CCGuildPKRankLayer : public BossRankingLayer {
public:
  static CCGuildPKRankLayer* create(std::vector<GuildPKRankInfo> ranks) {
    return engine::create<CCGuildPKRankLayer>(std::move(ranks));
  }
  explicit CCGuildPKRankLayer(std::vector<GuildPKRankInfo> ranks) : m_ranks(std::move(ranks)) {}
  ~CCGuildPKRankLayer() override = default;
  bool init() override;

private:
  std::vector<GuildPKRankInfo> m_ranks;
  LifetimeLog m_lifetime{"CCGuildPKRankLayer"};
};
