#pragma once

#include <string>
#include <vector>

#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

struct GuildInfo;
namespace engine {
class CheckBox;
class ScrollView;
enum class CheckBoxEvent;
enum class ScrollEvent;
}  // namespace engine

/// The window of a player without a guild. Its join tab lists guilds, searches one by id or name, applies to one from its row
/// and shows and cancels the one application under way; its create tab checks a name and founds a guild. The running scene
/// owns it under its tag; it closes itself, and after a founding the guild window takes its place.
class GuildJoinCreateLayer : public QorLayer {
public:
  static constexpr int kTag = 54;
  static GuildJoinCreateLayer* create() { return engine::create<GuildJoinCreateLayer>(); }
  static GuildJoinCreateLayer* createAndAddToCurrentScene() { return findOrAddWindow<GuildJoinCreateLayer>(kTag); }
  bool init() override;
  void onEnter() override;

  void setGuildList(const std::vector<GuildInfo>& guilds);
  void showSearchResult(const GuildInfo& guild);
  void setWaitAcceptGuildInfo(const GuildInfo& guild);
  void resetUI();
  int waitGuildId() const { return m_waitGuildId; }

private:
  void bindButtons();
  void gotoJoin(engine::CheckBox* box, engine::CheckBoxEvent event);
  void gotoCreate(engine::CheckBox* box, engine::CheckBoxEvent event);
  void close();
  void searchGuild();
  void rankTouch();
  void cancelApply();
  void checkName();
  void createGuild();
  void scrollVeiewRoll();

  void searchCallback(const char* data, int len);
  void createGuildCallback(const char* data, int len);
  void waitAcceptCallback(const char* data, int len);
  void cancelApplyCallback(const char* data, int len);
  void guildListCallback(const char* data, int len);
  void doApplyCallback(const char* data, int len);
  void checkNameCallback(const char* data, int len);

  void showTab(bool isJoin);
  void showPending(bool isPending);
  void clearList(float innerHeight);

  engine::Widget* m_root = nullptr;
  engine::CheckBox* m_joinBox = nullptr;
  engine::CheckBox* m_createBox = nullptr;
  engine::Widget* m_join = nullptr;
  engine::Widget* m_create = nullptr;
  engine::ScrollView* m_list = nullptr;
  int m_waitGuildId = 0;  ///< 0 before the waiting list has shown one, -1 once it is cancelled.
  LifetimeLog m_lifetime{"GuildJoinCreateLayer"};
  Replies m_replies{this};
};
