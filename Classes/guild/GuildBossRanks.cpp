/*
 * Draws the two boss rankings, one of guild members and one of guilds, as lists that are filled
 * once on opening. Each layer's init first calls openRanking, which loads the layout and prepares
 * the arrows, and then works out a content height and passes it to fillRanks. That makes one
 * picture row per entry, in the order given, without sorting. Later scrolling only switches the
 * arrows, and a tap on the layout's root removes the ranking.
 */
#include "guild/GuildBossRanks.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/GuildManger.h"
#include "data/Language.h"
#include "engine/ui/Widgets.h"
#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

constexpr float kMemberRowHeight = 45;
// Sets both the height of a guild row, a fifth of the view, and the count above which scrolling
// shows the arrows.
constexpr int kRowsInView = 5;
constexpr Color kRankInk{239, 0, 4};
constexpr Color kInk{97, 50, 10};
constexpr Color kServerInk{112, 62, 3};

// Without a colour the label keeps the one it was created with.
Label* addText(Node* row, std::string text, Vec2 at, float fontSize, const Color* color = nullptr) {
  Label* label = addAt(row, Label::create(std::move(text), fontSize), at);
  if (color) label->setColor(*color);
  return label;
}

void addDigits(Node* row, int value, const char* sheet, Size glyph, float scale, Vec2 at) {
  addAt(row, AtlasLabel::create(fmt::format("{}", value), sheet, glyph, '0'), at)->setScale(scale);
}

/// Rows from the top of a list whose content is at least the view's height, `contentRows` rows high otherwise.
template <class Row, class Info>
void fillRanks(ScrollView* list, const std::vector<Info>& ranks, float rowHeight, float contentHeight) {
  const float width = list->getSize().width;
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    Row* row = Row::create(ranks[i]);
    // A row that cannot be made leaves its place empty, since the places follow the index and not
    // the number of rows added.
    if (!row) continue;
    // With a contentHeight of 250 and rows 50 high, the first two centres lie at 225 and 175.
    row->setPosition({width / 2, contentHeight - rowHeight / 2 - static_cast<float>(i) * rowHeight});
    list->addChild(row);
  }
  list->setInnerContainerSize({width, static_cast<float>(ranks.size()) * rowHeight});
}

}  // namespace

bool CCGuildIntegralRankImage::init() {
  const IntegralRankInfo& info = m_info;
  if (!ImageView::init()) return false;
  loadTexture("gonghui/GHBS_paihangtiao2.png");
  addText(this, fmt::format("{}", info.rank), {-182, 2}, 22, &kRankInk);
  addText(this, lang("Integral"), {203, 1}, 18, &kInk);
  addDigits(this, info.score, "gonggong/NUM_whitewumiaobian.png", {13, 19}, 0.75f, {140, 1});
  addText(this, info.name, {-28, 1}, 22, &kInk);
  return true;
}

bool CCGuildPKRankImage::init() {
  const GuildPKRankInfo& info = m_info;
  if (!ImageView::init()) return false;
  loadTexture("gonghui/GHBS_paihangtiao1.png");
  addText(this, lang("X_Rank", info.rank), {-164, 18}, 22, &kRankInk);
  addText(this, lang("Integral"), {-107, -16}, 18, &kInk);
  addDigits(this, info.score, "gonghui/LTUI_shuzi.png", {21, 23}, 0.55f, {-175, -16});
  addText(this, lang("string_Guild", info.guild_name), {66, 19}, 22, &kInk);
  addText(this, lang("string_Server", info.server_name), {45, -15}, 18, &kServerInk);
  return true;
}

// Has to run before anything else in a ranking's init: it initialises the base layer and sets
// m_body, which body() returns. On null the caller must give up, as none of the widgets have been
// looked up.
ScrollView* BossRankingLayer::openRanking(const char* layout, const char* sampleRow, int count) {
  if (!TouchGroup::init()) return nullptr;
  m_count = count;
  Widget* root = addLayout(this, layout);
  root->onTap(this, &BossRankingLayer::OnButtonEixt);
  m_body = root->find("Image_1");
  m_up = m_body->find("Image_shang");
  m_down = m_body->find("Image_xia");
  root->find(sampleRow)->setEnabled(false);
  auto* list = m_body->find<ScrollView>("ScrollView_huadong");
  // Attached after both arrows are found, because the handler uses them without a null check.
  list->addEventListener(this, &BossRankingLayer::OnScrollViewEvent);
  return list;
}

void BossRankingLayer::OnButtonEixt() { removeFromParent(); }

void BossRankingLayer::OnScrollViewEvent(ScrollView*, ScrollEvent event) {
  switch (event) {
    case ScrollEvent::Scrolling:
      // With five entries or fewer, movement hides both arrows instead of showing them; from six
      // on both appear until an end is reached.
      m_up->setVisible(m_count > kRowsInView);
      m_down->setVisible(m_count > kRowsInView);
      break;
    case ScrollEvent::ScrollToTop:
    case ScrollEvent::BounceTop: m_up->setVisible(false); break;
    case ScrollEvent::ScrollToBottom:
    case ScrollEvent::BounceBottom: m_down->setVisible(false); break;
    default: break;
  }
}

bool CCGuildIntegralRankLayer::init() {
  const int count = static_cast<int>(m_ranks.size());
  ScrollView* list = openRanking("gonghuiUI_gerenjifenbang.json", "Image_6_0", count);
  if (!list) return false;
  // Ten members need 450; if the view is lower than that, the centres run from 427.5 down to 22.5.
  // Fewer members than fill the view hang from its top.
  const float height = std::max(list->getSize().height, static_cast<float>(count) * kMemberRowHeight);
  fillRanks<CCGuildIntegralRankImage>(list, m_ranks, kMemberRowHeight, height);
  return true;
}

bool CCGuildPKRankLayer::init() {
  const int count = static_cast<int>(m_ranks.size());
  ScrollView* list = openRanking("gonghuiUI_BOSSjifenbang.json", "Image_6", count);
  if (!list) return false;
  // Only valid after openRanking has succeeded, since body() is null until then.
  body()->find<AtlasLabel>("AtlasLabel_Num")->setText(fmt::format("{}", GuildManger::getInstence()->ginfo.boss_level));
  const float view = list->getSize().height;
  const float rowHeight = view / kRowsInView;
  // In a view 300 high the rows are 60 high: eight guilds give a content of 480, while three keep
  // 300 and start with a centre at 270.
  const float height = count > kRowsInView ? static_cast<float>(count) * rowHeight : view;
  fillRanks<CCGuildPKRankImage>(list, m_ranks, rowHeight, height);
  return true;
}
