/*
 * Builds the guild boss window and sends the requests behind its buttons. `init` loads the layout,
 * finds the labels that are written later, and fills in the boss's description and monsters from
 * three tables joined by id. Scores and remaining fights come from `GuildManger`, and `OnUpdate`
 * copies them into the labels each time it is called. Rankings and the fight itself are only
 * requested here; the one reply that the window registers for is that of the level choice.
 */
#include "guild/CCGuildBossLayer.h"

#include <fmt/format.h>

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "data/DataTable.h"
#include "data/GlobalUserInfo.h"
#include "data/GuildManger.h"
#include "data/JsonFile.h"
#include "data/PetManager.h"
#include "data/TimeSyn.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/core/Log.h"
#include "engine/scene/Picture.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"
#include "guild/CCGuildPKRewardLayer.h"
#include "guild/CCGuildSeleBossLvLayer.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "ui/UIDialogLayer.h"
#include "ui/icons/PetIconPK.h"

using namespace engine;

namespace {

constexpr int kGroupSlots = 5;
constexpr float kBossX = 737;  // on the 960 points of the design width
constexpr float kBossY = 250;

/// One monster of the boss's group.
struct tagMonsterInfo {
  int pet_id = 0;
  int advance_level = 0;
  int strive = 0;
  int level = 0;
};

/// Monday 1 to Sunday 7, on the device's calendar.
int weekdayOf(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  // `tm_wday` counts from Sunday as 0, so only Sunday has to be moved, to 7.
  return local.tm_wday == 0 ? 7 : local.tm_wday;
}

void showNumber(AtlasLabel* label, int value) { label->setText(fmt::format("{}", value)); }

constexpr const char* kLayout = "gonghuiUI_BOSS.json";
constexpr const char* kBossTable = "AllData/st_guild_boss.json";
constexpr const char* kGroupTable = "AllData/st_monster_group.json";
constexpr const char* kMonsterTable = "AllData/st_monster.json";

/// The boss stands before a backdrop of the weekday.
std::string backgroundOfToday() {
  // The server's clock gives the moment, and the device's time zone decides which weekday that is.
  return fmt::format("gonghui/beijing/guildboss_background{}.png", weekdayOf(TimeSyn::getInstence()->getNowServerTime()));
}

}  // namespace

// Readies the tables, layout and backdrop that `init` will ask for. The boss's animation is not
// among them, as its name only comes out of these tables. A change to the files that `init` uses
// belongs here too.
void CCGuildBossLayer::readyAhead() {
  readTablesAhead({kBossTable, kGroupTable, kMonsterTable});
  engine::prepareLayoutPictures(kLayout, Readied::Uploaded);
  preparePicture(backgroundOfToday(), Readied::Uploaded);
}

CCGuildBossLayer::CCGuildBossLayer() { m_replies.on(game_cmd::SSetGuildBossLevel, &CCGuildBossLayer::OnSSetGuildBossLevel); }

bool CCGuildBossLayer::init() {
  if (!TouchGroup::init()) return false;
  // Later lookups all start from this panel, so a widget that is moved out of it in the layout is
  // no longer found.
  m_body = addLayout(this, kLayout)->find("Image_diban");
  const GuildManger& guild = *GuildManger::getInstence();
  m_body->child<ImageView>("Image_PTE_datu")->loadTexture(backgroundOfToday());
  m_myScore = m_body->find<AtlasLabel>("AtlasLabel_gerenjifen");
  m_guildScore = m_body->find<AtlasLabel>("AtlasLabel_gonghuijifen");
  m_fightsLeft = m_body->find<Label>("Label_ruchang");
  m_guildRankLabel = m_body->find<Label>("Label_gonghui");
  m_myRankLabel = m_body->find<Label>("Label_geren");
  // No rank is read while the window is built, so both begin as a question mark.
  m_guildRankLabel->setText("?");
  m_myRankLabel->setText("?");
  bindButtons();
  showNumber(m_body->find<AtlasLabel>("AtlasLabel_dengji"), guild.ginfo.boss_level);
  // Writes to labels found above, so it must not move before those lookups.
  OnUpdate();
  showDescription(guild.ginfo.boss_id);
  showMonsters(guild.ginfo.boss_id);
  return true;
}

void CCGuildBossLayer::bindButtons() {
  m_body->find("Button_guanbi")->onTap(this, &CCGuildBossLayer::OnButtonEixt);
  m_body->find("Button_gonghui")->onTap(this, &CCGuildBossLayer::OnButtonPKRank);
  m_body->find("Button_geren")->onTap(this, &CCGuildBossLayer::OnButtonIntegralRank);
  m_body->find("Button_jiangli")->onTap(this, &CCGuildBossLayer::OnButtonMyReward);
  m_body->find("Button_zhandou")->onTap(this, &CCGuildBossLayer::OnButtonStartPK);
  m_body->find("Button_dengji")->onTap(this, &CCGuildBossLayer::OnButtonUpgradeLV);
}

// Covers only the two scores and the fights left. The boss's level, description and monsters are
// set once in `init` and stay as they are until the window is opened again.
void CCGuildBossLayer::OnUpdate() {
  const GuildManger& guild = *GuildManger::getInstence();
  showNumber(m_myScore, guild.myInfo.nMyScore);
  showNumber(m_guildScore, guild.ginfo.GuildScore);
  m_fightsLeft->setText(fmt::format("{}", guild.myInfo.nFight_boss_times));
}

void CCGuildBossLayer::showDescription(int bossId) {
  // Without a row for the boss, the label keeps the layout's own text and `m_scoreMax` is left
  // alone.
  for (const JsonRow& row : DataTable(kBossTable)) {
    if (row.integer("config_id") != bossId) continue;
    m_body->find<Label>("Label_jieshao")->setText(row.text("desc"));
    m_scoreMax = row.integer("score_max");
    return;
  }
}

void CCGuildBossLayer::showMonsters(int bossId) {
  struct Slot {
    int monster = 0;
    bool isBoss = false;
  };
  // Slots start at monster 0, which the search below skips. A boss without a group row therefore
  // shows no icons and no figure.
  std::vector<Slot> slots(kGroupSlots);
  for (const JsonRow& row : DataTable(kGroupTable)) {
    if (row.integer("config_id") != bossId) continue;
    // The table numbers its columns from 1 and the vector from 0, so monster 3 goes into
    // `slots[2]`.
    for (int n = 1; n <= kGroupSlots; ++n) slots[n - 1] = {row.integer("monster_id", n), row.integer("is_boss", n) == 1};
    break;
  }
  const PetManager& pets = *PetManager::getInstence();
  std::vector<tagMonsterInfo> monsters;
  int bossArmature = 0;
  // In the monster table's order, not the group's: that is the order the icons have always taken.
  for (const JsonRow& row : DataTable(kMonsterTable)) {
    // Goes through all slots without stopping at a match, so a monster that fills two of them is
    // listed, and shown, twice.
    for (const Slot& slot : slots) {
      if (slot.monster == 0 || slot.monster != row.integer("config_id")) continue;
      if (slot.isBoss) {
        // If several slots are marked as the boss, the one that comes last in the monster table
        // gives the figure. A pet without a configuration leaves the earlier choice in place.
        if (const PetConfig* config = pets.getPetConfig(row.integer("pet_id"))) bossArmature = config->icon_id;
      }
      monsters.push_back({row.integer("pet_id"), row.integer("advance_level"), row.integer("strive"), row.integer("level")});
    }
  }
  for (int k = 1; k <= kGroupSlots; ++k) {
    Widget* place = m_body->find(fmt::format("Image_pet{}", k));
    // The count is checked before the index is used. With three monsters, places 1 to 3 are filled
    // and 4 and 5 hidden. A monster whose pet is unknown hides its own place, and the ones after
    // it do not move up.
    const PetConfig* config = k <= static_cast<int>(monsters.size()) ? pets.getPetConfig(monsters[k - 1].pet_id) : nullptr;
    place->setVisible(config != nullptr);
    if (!config) continue;
    const tagMonsterInfo& monster = monsters[k - 1];
    PetIconPK* icon = PetIconPK::create();
    icon->setData(config->icon_id, monster.advance_level, pets.getStar(monster.strive), config->form != 0, monster.level);
    place->addChild(icon);
  }
  // The icons are already in place by now; only the large figure is left out.
  if (bossArmature == 0) return;
  const std::string name = fmt::format("pet{}", bossArmature);
  // Loads the file before `create` asks for the armature by name. Folder, file and armature share
  // that name: icon 12 is read from "animation/pet12/pet12.ExportJson".
  addArmatureFile(fmt::format("animation/{0}/{0}.ExportJson", name));
  Armature* boss = Armature::create(name);
  // 480 is half the design width, so the boss keeps its distance from the middle on a wider
  // screen: at a width of 1200 it stands at 600 - 480 + 737 = 857.
  boss->setPosition({visibleSize().width / 2 - 480 + kBossX, kBossY});
  addChild(boss);
  boss->play("stand");
}

void CCGuildBossLayer::OnButtonEixt() { removeFromParent(); }

void CCGuildBossLayer::OnButtonStartPK() {
  // With no fights left, the player gets a message and nothing is sent. The cast drops the
  // message's result, so that it can be returned from a void method.
  if (GuildManger::getInstence()->myInfo.nFight_boss_times <= 0) return (void)showMessage("thanksgiving_count_not_enouth");
  GAME_SEND(game_cmd::CBeginFightBoss, nullptr, true);
}

void CCGuildBossLayer::OnButtonPKRank() { GAME_SEND(game_cmd::CGuildScoreRank, nullptr, true); }

void CCGuildBossLayer::OnButtonIntegralRank() { GAME_SEND(game_cmd::CMemberScoreRank, nullptr, true); }

void CCGuildBossLayer::OnButtonMyReward() { addChild(CCGuildPKRewardLayer::create(), CCGuildPKRewardLayer::kZOrder); }

void CCGuildBossLayer::OnButtonUpgradeLV() {
  // Only the guild's master gets to choose the level; other members see a message instead.
  if (GuildManger::getInstence()->gMaster.id != profile().nUserId) return (void)showMessage("Guild_BOSS_UpgradeLV");
  addChild(CCGuildSeleBossLvLayer::create(), CCGuildSeleBossLvLayer::kZOrder);
}

void CCGuildBossLayer::OnSSetGuildBossLevel(const char* data, int len) {
  // The level choice has stored the next level as it sent it; a refusal puts the one before back, so that choosing it again
  // is sent again.
  const auto reply = parseReply<pro_guild::SSetGuildBossLevel>(data, len);
  // Taken out before the reply is judged, so that a success uses it up as well and a later refusal
  // cannot bring back a level from an earlier choice.
  const std::optional<int> before = std::exchange(m_nextLevelBefore, std::nullopt);
  // Only a readable refusal with a remembered level goes on. If the level before was 3 and 4 was
  // refused, `next_boss_level` returns to 3.
  if (!reply || succeeded(reply) || !before) return;
  GuildManger::getInstence()->ginfo.next_boss_level = *before;
}
