/*
 * Shows one day of a multi-day event: its texts, the rewards of the first three places and a
 * button that opens the day's ranking. ActivityKaifu loads the texts and the reward table in
 * init() and passes them on by setDay(), first when it enters the scene. The rank panel's button
 * sends the request, but the reply comes back to ActivityKaifu::msgCallback(), which builds the
 * ranking layer.
 */
#include "activity/ActivityKaifu.h"

#include "Public/RewardIcons.h"
#include "activity/ActivityRankLayer.h"
#include "data/DataTable.h"
#include "data/RewardItem.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/active.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/cells/RewardCell.h"

using namespace engine;

namespace {

/// The reward ids of the first three places of each day. The tasks' day has ids of its own.
constexpr int kPlaceRewards[kKaifuLastDay][3] = {{60001, 60002, 60003}, {60004, 60005, 60006}, {60007, 60008, 60009},
                                                 {61010, 61011, 61012}, {60011, 60012, 60013}, {60014, 60015, 60016},
                                                 {60017, 60018, 60019}};
// Place p fills slots 2p - 1 and 2p, so place 2 has slots 3 and 4, and place 3 ends at slot 6.
constexpr int kRewardsOfAPlace = 2;

const PropertyList* textsOfDay(const PropertyList& texts, int day) {
  // Days count from 1 and items from 0: day 1 is items()[0]. A day outside the list gives null,
  // which callers turn into empty texts. The result points into the list and lasts no longer than
  // it does.
  return day >= 1 && day <= static_cast<int>(texts.items().size()) ? &texts.items()[day - 1] : nullptr;
}

}  // namespace

// Has to run before setBaseInfo(), which writes through the labels found here.
void ActivityKaifuBase::loadComp(Widget* root) {
  m_root = root;
  m_name = root->find<Label>("Label_name");
  m_content = root->find<Label>("Label_neirong");
}

void ActivityKaifuBase::setBaseInfo(const PropertyList& texts, int day) {
  const PropertyList* ofDay = textsOfDay(texts, day);
  m_name->setText(ofDay ? (*ofDay)["title"].asString() : "");
  m_content->setText(ofDay ? (*ofDay)["content"].asString() : "");
}

void ActivityKaifuBase::sendMSG(int kind) {
  pro_active::CGetFixedActive request;
  request.set_active_type(kind);
  GAME_SEND(game_cmd::CGetFixedActive, &request, true);
}

bool ActivityKaifuRank::init() {
  if (!Widget::init()) return false;
  Widget* layout = addLayout(this, "kaifuUI_jixian.json");
  layout->setTouchEnabled(false);
  Widget* root = layout->child("Image_diban");
  loadComp(root);
  m_rank = root->child("Button_rank");
  m_rank->onTap(this, &ActivityKaifuRank::rankTouch);
  for (int slot = 1; slot <= kSlots; ++slot) {
    // The layout numbers its widgets from 1, the arrays from 0: Image_jiangli1 is m_pictures[0].
    m_pictures[slot - 1] = root->child<ImageView>("Image_jiangli" + std::to_string(slot));
    m_counts[slot - 1] = root->find<Label>("Label_Num" + std::to_string(slot));
  }
  return true;
}

void ActivityKaifuRank::rankTouch() { sendMSG(m_kind); }

void ActivityKaifuRank::setDay(int day, const ActivityRewardTable& rewards) {
  // Kept for rankTouch(), which requests the ranking of the day on show.
  m_kind = day;
  // Guards the index into kPlaceRewards; for an unknown day the slots are emptied, so the previous
  // day's rewards do not stay.
  const bool known = day >= kKaifuFirstDay && day <= kKaifuLastDay;
  for (int place = 1; place <= 3; ++place) {
    if (known) {
      setOneReward(kPlaceRewards[day - 1][place - 1], place, rewards);
    } else {
      for (int k = 0; k < kRewardsOfAPlace; ++k) setReward(nullptr, place * 2 - 1 + k);
    }
  }
}

void ActivityKaifuRank::setOneReward(int rewardId, int place, const ActivityRewardTable& rewards) {
  const auto found = rewards.find(rewardId);
  for (int k = 0; k < kRewardsOfAPlace; ++k) {
    // An id that the table lacks, or one with a single row, still reaches setReward(), with null
    // for what is missing; rows past the second are not shown.
    const bool has = found != rewards.end() && k < static_cast<int>(found->second.size());
    setReward(has ? &found->second[k] : nullptr, place * 2 - 1 + k);
  }
}

void ActivityKaifuRank::setReward(const ActivityRewardInfo* reward, int slot) {
  ImageView* picture = m_pictures[slot - 1];
  Label* count = m_counts[slot - 1];
  picture->loadTexture("");
  // A slot is reused when the day changes, and the old cell would otherwise stay beneath the new
  // one.
  picture->removeAllChildren();
  // A reward id with fewer rows leaves its slot empty.
  if (!reward) return count->setText("");
  // A pet's number is not an amount: a pet with number 3 reads "x1" and passes 3 to its cell,
  // while another reward with number 3 reads "x3" and passes 0.
  const bool isPet = reward->reward_type == reward_type_pet;
  count->setText("x" + std::to_string(isPet ? 1 : reward->number));
  RewardCell* cell = RewardCell::create(reward->reward_type, reward->item_id, isPet ? reward->number : 0, false);
  picture->addChild(cell);
}

bool ActivityKaifu::init() {
  if (!TouchGroup::init()) return false;
  // If the file cannot be loaded the texts stay empty, and so do the titles and contents.
  if (auto texts = PropertyList::load("Activity_Language.xml")) m_texts = std::move(*texts);
  for (const JsonRow& row : DataTable("AllData/st_reward.json")) {
    // Rows that share a reward id are gathered in table order, which decides the slot each one
    // takes.
    m_rewards[row.integer("reward_id")].push_back({row.integer("item_id"), row.integer("reward_type"), row.integer("number")});
  }
  m_content = ActivityKaifuRank::create();
  addWidget(m_content);
  m_replies.on(game_cmd::SGetFixedActive, &ActivityKaifu::msgCallback);
  return true;
}

void ActivityKaifu::onEnter() {
  TouchGroup::onEnter();
  // Each entry into the scene starts again at the first day, whichever was shown before.
  setDay(kKaifuFirstDay);
}

void ActivityKaifu::setDay(int day) {
  m_content->setBaseInfo(m_texts, day);
  m_content->setDay(day, m_rewards);
}

void ActivityKaifu::msgCallback(const char* data, int len) {
  const auto reply = parseReply<pro_active::SGetFixedActive>(data, len);
  if (!reply) return;
  std::vector<RankInfo> rows;
  for (const pro_active::FixedActiveData& entry : reply->datas()) {
    // The rank is the entry's position in the reply, from 1: the size is read before the row is
    // added.
    rows.push_back({static_cast<int>(rows.size()) + 1, entry.name(), entry.value()});
  }
  // A day that the texts lack heads its values with nothing.
  const PropertyList* ofDay = textsOfDay(m_texts, reply->active_type());
  ActivityRankLayer* ranking = ActivityRankLayer::create();
  if (runningScene()) runningScene()->addChild(ranking, ActivityRankLayer::kZOrder);
  ranking->setRankData(rows, reply->active_type(), ofDay ? (*ofDay)["rank_str"].asString() : "");
}
