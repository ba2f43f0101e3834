#pragma once

#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

namespace engine {
class ScrollView;
class TextField;
enum class TextFieldEvent;
enum class TouchEvent;
}  // namespace engine

/// The window of a player in a guild: the guild's card and notice, its members with what the viewer's role may do to them, and
/// the guild-wide buttons (sign-in, applicants, ranking, boss, guild fight, disband, take over). It shows `GuildManger` and
/// changes it only on a successful reply; it is the target of every reply about the members, also those that its rows ask
/// for. The running scene owns it under its tag; it closes itself, also when the player has left the guild.
class GuildLayer : public QorLayer {
public:
  static constexpr int kTag = TAG_GUILD_WINDOW;
  static GuildLayer* create() { return engine::create<GuildLayer>(); }
  static GuildLayer* createAndAddToCurrentScene() { return findOrAddWindow<GuildLayer>(kTag); }
  bool init() override;
  void onEnter() override;

  void updateUI();
  void updateGuildInfo();
  void updateBtnState();

  void close();
  void qiandaoTouch();
  void shenqingTouch();   // GuildApplicants.cpp
  void listCloseTouch();  // GuildApplicants.cpp
  void rankTouch();
  void guildWarTouch();  // GuildBossFights.cpp
  void OnGuildFight();
  void breakTouch();
  void takeOverTouch();
  void showTipGuildLv(engine::Widget* sender, engine::TouchEvent event);
  void editNoticeCallback(engine::TextField* sender, engine::TextFieldEvent event);
  void breakConform(int button);

private:
  void bindButtons();
  void registerReplies();
  void showNoticeLength();
  bool isChairman() const;
  void showRole(bool isChairman);
  void fillMembers();

  void changeMasterCallback(const char* data, int len);
  void kickMemberCallback(const char* data, int len);
  void goOutGuildCallback(const char* data, int len);
  void signinCallback(const char* data, int len);
  void changNoticeCallback(const char* data, int len);
  void breakGuildCallback(const char* data, int len);
  void takeGuildCallback(const char* data, int len);

  // The chairman's list of applications: GuildApplicants.cpp
  void requestApplyerListCallback(const char* data, int len);
  void dealApplyerCallback(const char* data, int len);
  void closeUpApplicants(int rowsBefore);

  // The guild boss and its rankings: GuildBossFights.cpp
  void OnSBeginFightBoss(const char* data, int len);
  void OnSFinishFightBoss(const char* data, int len);
  void OnSGuildScoreRank(const char* data, int len);
  void OnSMemberScoreRank(const char* data, int len);

  engine::Widget* m_root = nullptr;
  engine::TextField* m_notice = nullptr;
  engine::ScrollView* m_members = nullptr;
  QorLayer* m_applicants = nullptr;  // a child: the chairman's list of applications, hidden while it is closed
  engine::ScrollView* m_applicantList = nullptr;
  LifetimeLog m_lifetime{"GuildLayer"};
  Replies m_replies{this};
};
