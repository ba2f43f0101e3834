/*
 * Builds a grid of the unlocked avatars, keeps the tapped one marked, and asks the server to make
 * it the player's icon. `m_chosenIcon` carries the choice from the cells to the request and, on
 * success, into the profile. `m_isAsking` ties a reply to a request from this window.
 */
#include "profile/ChangeIconLayer.h"

#include <utility>

#include "Public/ListLayout.h"
#include "data/AvatarRules.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalTollgate.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "profile/RoleIconCell.h"
#include "ui/QorEventCenter.h"

using namespace engine;

namespace {

constexpr int kPerLine = 5;
constexpr float kStep = 114;
constexpr float kMargin = 65;
constexpr float kLeft = 70;

}  // namespace

bool ChangeIconLayer::init() {
  m_panel = addLayout(this, "touxiangxuanzhe_1.json")->child("Image_diban");
  m_list = m_panel->child<ScrollView>("ScrollView_2");
  m_panel->child("Button_3")->onTap(this, &ChangeIconLayer::close);
  m_panel->child("Button_4")->onTap(this, &ChangeIconLayer::OnButtonConfirm);
  addCells();
  m_replies.on(game_cmd::SChangeIcon, &ChangeIconLayer::OnSChangeIcon);
  return true;
}

void ChangeIconLayer::onEnter() {
  QorLayer::onEnter();
  popIn(m_panel);
}

void ChangeIconLayer::addCells() {
  const std::vector<int> icons =
      avatars::offered(profile().nLevel, [](int stage) { return CGlodalTollgate::GetInstance()->isCanChallenge(stage); });
  const int count = static_cast<int>(icons.size());
  const Size inner = getScrollViewSizeV(count, kPerLine, kStep, kMargin, 230, 598);
  m_list->setInnerContainerSize(inner);
  for (int k = 0; k < count; ++k) {
    RoleIconCell* cell = RoleIconCell::create();
    m_list->addChild(cell);
    cell->setIconId(icons[k]);
    cell->setTouchEnabled(true);
    cell->onTap(this, &ChangeIconLayer::OnCellTouched);
    // Rows of five, counted from the top: k = 7 gives column 2, row 1, so x is 2 * 114 + 70 = 298
    // and y is the inner height less 114 + 65 = 179.
    cell->setPosition({(k % kPerLine) * kStep + kLeft, inner.height - (k / kPerLine) * kStep - kMargin});
    if (icons[k] == profile().nIconID) {
      cell->setSelect(true);
      m_chosenIcon = icons[k];
    }
  }
}

void ChangeIconLayer::OnCellTouched(Widget* sender) {
  // Walking the whole list, not just the sender, is what unmarks the previous choice; tapping the
  // chosen cell again keeps it marked.
  for (const RefPtr<Node>& child : m_list->getChildren()) {
    auto* cell = dynamic_cast<RoleIconCell*>(child.get());
    if (!cell) continue;
    cell->setSelect(cell == sender);
    if (cell == sender) m_chosenIcon = cell->getIconId();
  }
}

void ChangeIconLayer::OnButtonConfirm() {
  pro_player::CChangeIcon request;
  request.set_icon_id(m_chosenIcon);
  m_isAsking = true;
  GAME_SEND(game_cmd::CChangeIcon, &request, true);
}

void ChangeIconLayer::OnSChangeIcon(const char* data, int len) {
  const auto reply = parseReply<pro_player::SChangeIcon>(data, len);
  // `exchange` clears the flag as it tests it, so one request accepts one reply; an unreadable
  // reply returns first and leaves the flag set.
  if (!reply || !std::exchange(m_isAsking, false)) return;  // a reply that nobody here asked for
  if (succeeded(reply)) {
    // Written before the event goes out, so listeners read the new icon.
    profile().nIconID = m_chosenIcon;
    QorEventCenter::getInstence()->dispatchEvent(EVENT_ICON_CHANGED);
  }
  close();
}

void ChangeIconLayer::close() { popOutAndRemove(m_panel, this); }
