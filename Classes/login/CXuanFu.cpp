/*
 * Splits the server list into zones of ten, draws a check box for each zone and shows the selected
 * zone's servers in ten slots that are reused. SetServerList() and SetCurrentServer() have to come
 * before DrawServerList(), which numbers the servers, builds the column, then scrolls to the
 * current server's zone and selects it. After that selectZone() refills the slots from the stored
 * indexes without rebuilding the column.
 */
#include "login/CXuanFu.h"

#include <algorithm>
#include <cstdlib>

#include "data/Language.h"
#include "engine/ui/Widgets.h"
#include "ui/Window.h"

using namespace engine;

namespace {

constexpr const char* kZonePicture = "denglu/HQ_btn00.png";
constexpr const char* kSelectedZonePicture = "denglu/HQ_btn01.png";
/// In the order of `ServerState`.
constexpr const char* kStateIcons[] = {"Image_good", "Image_busy", "Image_full", "Image_service"};

constexpr int kVisibleZones = 6;
// The distance between rows as a multiple of the picture's height: a picture 50 high gives rows 65
// apart.
constexpr float kPitchPerHeight = 1.3f;
constexpr Vec2 kZoneOffset{5, 9};
constexpr Vec2 kCaptionPosition{-2, 0};
constexpr float kCaptionFontSize = 20;
constexpr Color kCaptionInk{97, 50, 10};

Label* zoneCaption(int firstPosition, int lastPosition) {
  std::string text = std::to_string(firstPosition);
  // Positions 11 to 20 read "11-20" before the zone word, and a zone with the single server 21
  // reads just "21".
  if (lastPosition != firstPosition) text += '-' + std::to_string(lastPosition);
  Label* caption = Label::create(text + lang("qu"), kCaptionFontSize);
  caption->setColor(kCaptionInk);
  caption->setPosition(kCaptionPosition);
  return caption;
}

}  // namespace

bool CXuanFu::init() {
  if (!QorLayer::init()) return false;
  addLayout(this, "dengluUi.json");
  m_zoneList = find("Panel_fuwuqliebiao")->find<ScrollView>("ScrollView_15");
  m_pitch = Picture::load(kZonePicture).size().height * kPitchPerHeight;
  find("Button_close")->onTap(this, [this] { removeFromParent(); });
  clearSlots();
  return true;
}

void CXuanFu::SetServerList(const std::vector<serverData>& servers) {
  if (!servers.empty()) m_servers = servers;
}

void CXuanFu::GetCurrentServer(int position, serverData& server) const {
  if (position >= 1 && position <= std::ssize(m_servers)) server = m_servers[position - 1];
}

// Later positions lie nearer the top. With 25 servers there are 3 zones: position 25 gives 3 - 1 -
// 24 / 10 = 0, and position 1 gives 2.
int CXuanFu::GetButtonID(int position) const {
  return m_servers.empty() ? kNoZone : zoneCount() - 1 - (position - 1) / kZoneSize;
}

void CXuanFu::GetButtonQu(int zone, std::vector<int>& indexes) const {
  if (const auto found = m_zones.find(zone); found != m_zones.end()) indexes = found->second;
}

CheckBox* CXuanFu::zoneBox(int zone) const { return m_zoneList->child<CheckBox>(zone); }

Widget* CXuanFu::GetServerName(int slot) const { return find("Image_xinxi_" + std::to_string(slot)); }

serverData CXuanFu::serverIn(const Widget* slot) const {
  serverData server;
  // The slot's label is the only link back to its server, so it must hold the bare position. Text
  // without a number reads as 0, which no server has, and a default server is returned.
  GetCurrentServer(std::atoi(slot->child<Label>("Label_num")->getStringValue().c_str()), server);
  return server;
}

bool CXuanFu::DrawServerList() {
  if (m_servers.empty()) return false;
  // Has to run first: the scrolling and the selection below use the position it finds for the
  // current server.
  numberServers();
  auto* currentName = find<Label>("Label_last_name");
  currentName->setText(m_current.name);
  currentName->setVisible(true);

  for (int zone = 0; zone < zoneCount(); ++zone) addZone(zone);
  fitZoneList();
  ScrollToPoint(m_current.position);
  selectZone(GetButtonID(m_current.position));
  return true;
}

void CXuanFu::numberServers() {
  // A position from an earlier list may lie outside this one.
  m_current.position = serverData::kUnset;
  // The current server is found again by name. The loop runs to the end, so of two servers with
  // the same name the later one counts.
  for (int position = 1; serverData & server : m_servers) {
    server.position = position++;
    if (server.name == m_current.name) m_current.position = server.position;
  }
}

void CXuanFu::addZone(int zone) {
  // Rows are counted from the bottom, where the oldest servers are. With 25 servers, zone 0 is row
  // 3: first is 20, end is min(30, 25) = 25, and the caption reads 21-25.
  const int rowsFromBottom = zoneCount() - zone;
  const int first = (rowsFromBottom - 1) * kZoneSize;
  const int end = std::min(first + kZoneSize, static_cast<int>(m_servers.size()));
  for (int index = first; index < end; ++index) m_zones[zone].push_back(index);

  CheckBox* box = CheckBox::create();
  box->loadTextures(kZonePicture, kSelectedZonePicture, kZonePicture);
  box->loadTextureMark(kSelectedZonePicture);
  box->setPosition(Vec2{box->getSize().width / 2, rowsFromBottom * m_pitch - box->getSize().height} + kZoneOffset);
  box->addChild(zoneCaption(first + 1, end));
  // The zone number becomes the child's tag, by which zoneBox() finds the box.
  m_zoneList->addChild(box, 0, zone);
}

/// The layout has room for one row. The column grows downwards to six, and scrolls from then on.
void CXuanFu::fitZoneList() {
  const Size oneRow = m_zoneList->getSize();
  // With 8 zones the view grows by 5 rows and the inner container by 7, which leaves 2 rows to
  // scroll; with 3 zones both grow by 2.
  const float growth = (std::min(zoneCount(), kVisibleZones) - 1) * m_pitch;
  m_zoneList->setSize({oneRow.width, oneRow.height + growth});
  m_zoneList->setPositionY(m_zoneList->getPositionY() - growth);
  m_zoneList->setInnerContainerSize({oneRow.width, oneRow.height + (zoneCount() - 1) * m_pitch});
  m_zoneList->setTouchEnabled(zoneCount() > kVisibleZones);
  m_zoneList->setBounceEnabled(zoneCount() > kVisibleZones);
}

void CXuanFu::ScrollToPoint(int position) {
  const int zone = GetButtonID(position);
  // The lowest six zones are all in view at the bottom: of 8 zones, these are 2 to 7. For a zone
  // above them the contents move from where they stand by one row for each zone over it.
  if (zoneCount() - zone <= kVisibleZones) return m_zoneList->jumpToBottom();
  m_zoneList->setInnerPosition(m_zoneList->getInnerPosition() + Vec2{0, zone * m_pitch});
}

void CXuanFu::selectZone(int zone) {
  // The old box is cleared before SetTag() overwrites the number it is found by; on the first
  // selection there is none.
  if (m_selectedZone != kNoZone) zoneBox(m_selectedZone)->setSelectedState(false);
  zoneBox(zone)->setSelectedState(true);
  SetTag(zone);

  std::vector<int> indexes;
  GetButtonQu(zone, indexes);
  // Hides what the last zone showed, since a zone of 5 servers fills only slots 0 to 4.
  clearSlots();
  HitButtonEnd(zone, indexes);
}

void CXuanFu::clearSlots() {
  for (int place = 0; place < kZoneSize; ++place) {
    Widget* slot = GetServerName(place);
    slot->setVisible(false);
    slot->setTouchEnabled(false);
  }
}

bool CXuanFu::HitButtonEnd(int, const std::vector<int>& indexes) {
  // There are only ten slots to fill. A refusal leaves them as selectZone() cleared them.
  if (indexes.empty() || std::ssize(indexes) > kZoneSize) return false;
  for (int place = 0; place < std::ssize(indexes); ++place) {
    const serverData& server = m_servers[indexes[place]];
    Widget* slot = GetServerName(place);
    slot->setVisible(true);
    slot->setTouchEnabled(true);
    slot->setTag(place);
    slot->child<Label>("Label_num")->setText(std::to_string(server.position));
    slot->child<Label>("Label_num_0_1")->setText(server.name);
    for (int state = kServerGood; state <= kServerStopped; ++state)
      slot->child(kStateIcons[state])->setVisible(state == server.state);
  }
  return true;
}
