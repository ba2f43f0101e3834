/*
 * Lists the guild boss rewards the player has not fetched yet and fetches them one at a time. On
 * opening, the table rows are filtered against the fetched bits that GuildManger holds, and the
 * list draws one picture row for each that is left. A tap on a reached row sends its id and keeps
 * it as pending; a successful reply then drops that reward, marks its bits as fetched, shows what
 * was won and draws the list anew. The pending id ties request and reply together, because no id
 * is read from the reply.
 */
#include "guild/CCGuildPKRewardLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/DataTable.h"
#include "data/GlobalUserInfo.h"
#include "data/GuildManger.h"
#include "data/RewardItem.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "ui/cells/RewardCell.h"
#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

// The distance between the centres of two rows, used both for placing them and for the height of
// the content.
constexpr float kRowHeight = 97;
constexpr float kCellScale = 0.9f;

int myScore() { return GuildManger::getInstence()->myInfo.nMyScore; }

void addCell(Node* row, int type, int id, int count, Vec2 at) {
  addAt(row, RewardCell::create(type, id, count, false), at)->setScale(kCellScale);
}

}  // namespace

bool CCGuildPKRewardImage::init() {
  if (!ImageView::init()) return false;
  // OnGetSucc finds the row again by this tag, so the reward ids in the table have to differ from
  // each other.
  setTag(m_info.reward_id);
  addAt(this, AtlasLabel::create(fmt::format("{}", m_info.score), "team/CWUI_goldnum.png", {21, 24}, '0'), {-173, -7})
      ->setScale(0.6f);
  addCell(this, m_info.reward_type, m_info.item_id, m_info.item_number, {9, 2});
  addCell(this, reward_type_prop, MONEY_GOLD, m_info.gold_coin, {101, 2});
  addCell(this, reward_type_prop, MONEY_PET_COIN, m_info.pet_coin, {193, 2});
  ImageView* stamp = addAt(this, ImageView::create(), {-75, -4});  // in the free middle, where it hides no count
  // Reached includes equality: a reward at 500 is open to a score of exactly 500. OnGetReward
  // applies the same limit, so the stamp and the tap agree.
  const bool reached = myScore() >= m_info.score;
  loadTexture(reached ? "gonghui/GHBS_paihangbeijingtiao2.png" : "gonghui/GHBS_paihangbeijingtiao3.png");
  stamp->loadTexture(reached ? "fanyi/task/TASK_yiwancheng.png" : "fanyi/task/TASK_weiwancheng.png");
  if (reached) addPicture(this, "gonghui/GHBS_paihangbeijingtiao2zz.png");
  return true;
}

CCGuildPKRewardLayer::CCGuildPKRewardLayer() {
  m_replies.on(game_cmd::SFetchGuildReward, &CCGuildPKRewardLayer::OnSFetchGuildReward);
}

bool CCGuildPKRewardLayer::init() {
  if (!TouchGroup::init()) return false;
  // The fetched rewards are one integer of bits, with each table row's flag naming its own.
  const int fetched = GuildManger::getInstence()->myInfo.nGet_reward;
  for (const JsonRow& row : DataTable("AllData/st_guild_boss_reward.json")) {
    const GuildPKRewardInfo reward{.reward_id = row.integer("reward_id"),
                                   .score = row.integer("score"),
                                   .reward_type = row.integer("reward_type"),
                                   .item_id = row.integer("item_id"),
                                   .item_number = row.integer("item_number"),
                                   .gold_coin = row.integer("gold_coin"),
                                   .pet_coin = row.integer("pet_coin"),
                                   .flag = row.integer("flag")};
    // With fetched at 5 (binary 101), a flag of 4 is left out because 5 & 4 is 4, while a flag of
    // 2 gives 0 and is listed. A row whose flag is 0 is listed every time.
    if ((reward.flag & fetched) == 0) m_rewards.push_back(reward);
  }
  Widget* root = addLayout(this, "gonghuiUI_jiangli.json");
  root->onTap(this, &CCGuildPKRewardLayer::OnButtonEixt);
  Widget* body = root->find("Image_1");
  m_up = body->find("Image_shang");
  m_down = body->find("Image_xia");
  body->find<AtlasLabel>("AtlasLabel_12")->setText(fmt::format("{}", myScore()));
  m_list = body->find<ScrollView>("ScrollView_2");
  m_list->addEventListener(this, &CCGuildPKRewardLayer::OnScrollViewEvent);
  fillList();
  return true;
}

// Rows are placed by their centres, downwards from the larger of the view and the content, so that
// a short list starts at the top. With a view 400 high, two rows need 194, so the height stays 400
// and the centres lie at 351.5 and 254.5. Eight rows need 776, and the first centre lies at 727.5.
// The list has to be empty beforehand, since nothing is cleared here.
void CCGuildPKRewardLayer::fillList() {
  const float width = m_list->getSize().width;
  const float count = static_cast<float>(m_rewards.size());
  const float height = std::max(m_list->getSize().height, count * kRowHeight);
  for (std::size_t i = 0; i < m_rewards.size(); ++i) {
    CCGuildPKRewardImage* row = CCGuildPKRewardImage::create(m_rewards[i]);
    row->setPosition({width / 2, height - kRowHeight / 2 - static_cast<float>(i) * kRowHeight});
    row->setTouchEnabled(true);
    row->onTap(this, &CCGuildPKRewardLayer::OnGetReward);
    m_list->addChild(row);
  }
  m_list->setInnerContainerSize({width, count * kRowHeight});
}

void CCGuildPKRewardLayer::OnButtonEixt() { removeFromParent(); }

// Movement shows both arrows, and arriving at an end hides the one that points past it; the
// opposite arrow is left as it was.
void CCGuildPKRewardLayer::OnScrollViewEvent(ScrollView*, ScrollEvent event) {
  switch (event) {
    case ScrollEvent::Scrolling:
      m_up->setVisible(true);
      m_down->setVisible(true);
      break;
    case ScrollEvent::ScrollToTop:
    case ScrollEvent::BounceTop: m_up->setVisible(false); break;
    case ScrollEvent::ScrollToBottom:
    case ScrollEvent::BounceBottom: m_down->setVisible(false); break;
    default: break;
  }
}

void CCGuildPKRewardLayer::OnGetReward(Widget* sender) {
  const auto* row = dynamic_cast<CCGuildPKRewardImage*>(sender);
  // A tap on a reward beyond the score ends here without a message, and nothing is sent.
  if (!row || myScore() < row->info().score) return;
  m_pendingRewardId = row->info().reward_id;
  pro_guild::CFetchGuildReward request;
  request.set_reward_id(m_pendingRewardId);
  GAME_SEND(game_cmd::CFetchGuildReward, &request, true);
}

void CCGuildPKRewardLayer::OnSFetchGuildReward(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SFetchGuildReward>(data, len);
  if (!succeeded(reply)) return;
  // This comes first because it uses the pending id and the row still in the list; the coin totals
  // below do not depend on it.
  OnGetSucc();
  tagGlobalUserData& player = profile();
  // The reply carries new totals, not gains, so they replace the stored ones; a total that is
  // absent leaves its old value.
  if (reply->has_gold_coin()) player.nGameCoin = reply->gold_coin();
  if (reply->has_pet_coin()) player.nBlackCoin = reply->pet_coin();
  // Sent after both totals are stored, so that a listener reading the profile finds the new ones.
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

void CCGuildPKRewardLayer::OnGetSucc() {
  const auto fetched = std::ranges::find(m_rewards, m_pendingRewardId, &GuildPKRewardInfo::reward_id);
  // Erased before the list is filled again, or the fetched reward would be drawn once more.
  if (fetched != m_rewards.end()) m_rewards.erase(fetched);
  if (auto* row = m_list->getChildByTag<CCGuildPKRewardImage>(m_pendingRewardId)) {
    // The row holds its own copy of the reward, which is why erasing from m_rewards leaves this
    // reference valid. It does refer into the row, so it must not be used after removeAllChildren.
    const GuildPKRewardInfo& reward = row->info();
    // Adding sets the bits just as an OR would, as long as they are still clear, which the filter
    // in init checked: 5 plus a flag of 2 gives 7.
    GuildManger::getInstence()->myInfo.nGet_reward += reward.flag;
    RewardAlert::initWithData({{reward.reward_type, reward.item_id, reward.item_number},
                               {reward_type_prop, MONEY_GOLD, reward.gold_coin},
                               {reward_type_prop, MONEY_PET_COIN, reward.pet_coin}});
  }
  m_list->removeAllChildren();
  fillList();
}
