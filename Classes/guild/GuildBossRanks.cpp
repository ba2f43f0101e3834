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
constexpr int kRowsInView = 5;
constexpr Color kRankInk{239, 0, 4};
constexpr Color kInk{97, 50, 10};
constexpr Color kServerInk{112, 62, 3};

Label* addText(Node* row, std::string text, Vec2 at, float fontSize, const Color* color = nullptr) {
  Label* label = addAt(row, Label::create(std::move(text), fontSize), at);
  if (color) label->setColor(*color);
  return label;
}

void addDigits(Node* row, int value, const char* sheet, Size glyph, float scale, Vec2 at) {
  addAt(row, AtlasLabel::create(fmt::format("{}", value), sheet, glyph, '0'), at)->setScale(scale);
}

/// Both rankings: the arrows say whether there is more above or below.
void showArrows(Widget* up, Widget* down, int count, ScrollEvent event) {
  switch (event) {
    case ScrollEvent::Scrolling:
      up->setVisible(count > kRowsInView);
      down->setVisible(count > kRowsInView);
      break;
    case ScrollEvent::ScrollToTop:
    case ScrollEvent::BounceTop: up->setVisible(false); break;
    case ScrollEvent::ScrollToBottom:
    case ScrollEvent::BounceBottom: down->setVisible(false); break;
    default: break;
  }
}

/// Rows from the top of a list whose content is at least the view's height, `contentRows` rows high otherwise.
template <class Row, class Info>
void fillRanks(ScrollView* list, const std::vector<Info>& ranks, float rowHeight, float contentHeight) {
  const float width = list->getSize().width;
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    Row* row = Row::create(ranks[i]);
    if (!row) continue;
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

bool CCGuildIntegralRankLayer::init() {
  const std::vector<IntegralRankInfo>& ranks = m_ranks;
  if (!TouchGroup::init()) return false;
  m_count = static_cast<int>(ranks.size());
  Widget* root = addLayout(this, "gonghuiUI_gerenjifenbang.json");
  root->onTap(this, &CCGuildIntegralRankLayer::OnButtonEixt);
  Widget* body = root->find("Image_1");
  m_up = body->find("Image_shang");
  m_down = body->find("Image_xia");
  auto* list = body->find<ScrollView>("ScrollView_huadong");
  list->addEventListener(this, &CCGuildIntegralRankLayer::OnScrollViewEvent);
  const float height = std::max(list->getSize().height, static_cast<float>(m_count) * kMemberRowHeight);
  fillRanks<CCGuildIntegralRankImage>(list, ranks, kMemberRowHeight, height);
  root->find("Image_6_0")->setEnabled(false);
  return true;
}

void CCGuildIntegralRankLayer::OnButtonEixt() { removeFromParent(); }

void CCGuildIntegralRankLayer::OnScrollViewEvent(ScrollView*, ScrollEvent event) { showArrows(m_up, m_down, m_count, event); }

bool CCGuildPKRankLayer::init() {
  const std::vector<GuildPKRankInfo>& ranks = m_ranks;
  if (!TouchGroup::init()) return false;
  m_count = static_cast<int>(ranks.size());
  Widget* root = addLayout(this, "gonghuiUI_BOSSjifenbang.json");
  root->onTap(this, &CCGuildPKRankLayer::OnButtonEixt);
  Widget* body = root->find("Image_1");
  m_up = body->find("Image_shang");
  m_down = body->find("Image_xia");
  body->find<AtlasLabel>("AtlasLabel_Num")->setText(fmt::format("{}", GuildManger::getInstence()->ginfo.boss_level));
  auto* list = body->find<ScrollView>("ScrollView_huadong");
  list->addEventListener(this, &CCGuildPKRankLayer::OnScrollViewEvent);
  const float view = list->getSize().height;
  const float rowHeight = view / kRowsInView;
  const float height = m_count > kRowsInView ? static_cast<float>(m_count) * rowHeight : view;
  fillRanks<CCGuildPKRankImage>(list, ranks, rowHeight, height);
  root->find("Image_6")->setEnabled(false);
  return true;
}

void CCGuildPKRankLayer::OnButtonEixt() { removeFromParent(); }

void CCGuildPKRankLayer::OnScrollViewEvent(ScrollView*, ScrollEvent event) { showArrows(m_up, m_down, m_count, event); }
