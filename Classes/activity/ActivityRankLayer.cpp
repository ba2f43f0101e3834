/*
 * Shows a scrolling table in a pop-up, either a ranking or the history of auction winners.
 * setRankData and setHistoryData set the headers and hand fillRows a function that makes one row;
 * fillRows sizes the list, places the rows and starts it at the top. Rows are added without
 * removing earlier ones, so a layer is to be filled once. Two marks follow the scroll position and
 * show on which side more rows lie.
 */
#include "activity/ActivityRankLayer.h"

#include "Public/ListLayout.h"
#include "data/Language.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "ui/cells/RewardCell.h"

using namespace engine;

namespace {

constexpr float kRowStep = 53;
// Distance from the top of the list to the first row's position, about half a step.
constexpr float kRowMargin = 27;
constexpr float kListHeight = 316;
constexpr float kListWidth = 442;
constexpr Color kTextColor{73, 28, 3};

// x is measured from the cell's own origin, which fillRows puts at the middle of the list's width.
Label* cellLabel(Node* cell, float x) {
  Label* label = Label::create("", 22);
  label->setColor(kTextColor);
  label->setPosition({x, 0});
  cell->addChild(label);
  return label;
}

}  // namespace

bool ActivityRankCell::init() {
  if (!Node::init()) return false;
  m_place = cellLabel(this, -187);
  m_player = cellLabel(this, -24);
  m_value = cellLabel(this, 166);
  return true;
}

void ActivityRankCell::setData(const RankInfo& row) {
  m_place->setText(std::to_string(row.place));
  m_player->setText(row.name);
  m_value->setText(std::to_string(row.value));
  // Places 1, 3, 5 and so on get the strip, and depth -1 draws it behind the labels. Each call
  // adds another, so a cell takes its data once.
  if (row.place % 2 == 1) addChild(Sprite::create("huodong/hd6ui_liang.png"), -1);
}

bool ActivityAuctionPlayerCell::init() {
  if (!Node::init()) return false;
  m_index = cellLabel(this, -187);
  m_player = cellLabel(this, -24);
  return true;
}

void ActivityAuctionPlayerCell::setData(const ActivityAuctionPlayer& winner, int index) {
  // The index counts from 0 and the screen from 1, so the second winner, index 1, reads 2 and has
  // the strip.
  m_index->setText(std::to_string(index + 1));
  // A player_id of -1 marks an entry without a winner; its reward is still shown.
  m_player->setText(winner.player_id == -1 ? lang("activity_auction_no_player") : winner.name);
  RewardCell* reward = RewardCell::create(winner.reward_type, winner.reward_id, winner.reward_count, false);
  reward->setPosition({166, 0});
  reward->setScale(0.5f);
  addChild(reward);
  if (index % 2 == 1) addChild(Sprite::create("huodong/hd6ui_liang.png"), -1);
}

ActivityRankLayer::~ActivityRankLayer() = default;

bool ActivityRankLayer::init() {
  if (!QorLayer::init()) return false;
  hideMode = kRemoveWhenHidden;
  Widget* root = addLayout(this, "huodongKaifuRank.json")->child("Panel_rank");
  m_frame = root->child("Image_1");
  m_frame->child("Button_close")->onTap(this, &ActivityRankLayer::closeTouch);
  m_list = m_frame->child<ScrollView>("ScrollView_223");
  m_list->addEventListener(this, &ActivityRankLayer::boxScrolling);
  m_indexHeader = m_frame->child("Image_rank")->child<Label>("Label_218");
  m_valueHeader = m_frame->child("Image_rank")->child<Label>("Label_218_0_1");
  m_moreBelow = m_frame->child("Image_225");
  m_moreAbove = m_frame->child("Image_225_0");
  popIn(m_frame);
  return true;
}

void ActivityRankLayer::setRankData(const std::vector<RankInfo>& rows, int, const std::string& title) {
  m_valueHeader->setText(title);
  // Capturing the rows by reference is enough, as fillRows makes its last call to the function
  // before it returns.
  fillRows(static_cast<int>(rows.size()), [&rows](int i) {
    ActivityRankCell* cell = ActivityRankCell::create();
    cell->setData(rows[i]);
    return cell;
  });
}

void ActivityRankLayer::setHistoryData(const std::vector<ActivityAuctionPlayer>& winners) {
  m_indexHeader->setText(lang("activity_auction_history_index"));
  m_valueHeader->setText(lang("activity_auction_history_reward"));
  fillRows(static_cast<int>(winners.size()), [&winners](int i) {
    ActivityAuctionPlayerCell* cell = ActivityAuctionPlayerCell::create();
    cell->setData(winners[i], i);
    return cell;
  });
}

void ActivityRankLayer::fillRows(int count, const std::function<Node*(int)>& make) {
  const Size inner = getScrollViewSizeV(count, 1, kRowStep, kRowMargin, kListHeight, kListWidth);
  m_list->setInnerContainerSize(inner);
  for (int i = 0; i < count; ++i) {
    Node* cell = make(i);
    // Heights count upwards, so the first row is highest: with an inner height of 530, row 0 is at
    // 503, row 1 at 450 and row 9 at 26.
    cell->setPosition({kListWidth / 2, inner.height - (kRowStep * static_cast<float>(i) + kRowMargin)});
    m_list->addChild(cell);
  }
  m_list->jumpToTop();
  showHints();
}

void ActivityRankLayer::closeTouch() { popOutAndRemove(m_frame, this); }

void ActivityRankLayer::boxScrolling(ScrollView*, ScrollEvent event) {
  if (event == ScrollEvent::Scrolling) showHints();
}

void ActivityRankLayer::showHints() {
  const float height = m_list->getInnerContainerSize().height;
  const float y = m_list->getInnerPosition().y;
  const bool scrolls = height > kListHeight;
  // With an inner height of 530 the position runs from -214 at the top to 0 at the end. At -214
  // only the lower mark shows, at 0 only the upper one, and in between both do.
  m_moreBelow->setVisible(scrolls && y < 0);
  m_moreAbove->setVisible(scrolls && y > -(height - kListHeight));
}
