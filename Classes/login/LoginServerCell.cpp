/*
 * Builds one tappable row of fixed size and fills it from a server record. The children exist only
 * after init, so setData must come later. It keeps a copy of the record, which the list reads back
 * when the row is tapped.
 */
#include "login/LoginServerCell.h"

using namespace engine;

namespace {

constexpr Size kCellSize{300, 50};
constexpr Vec2 kNamePosition{139, 22};
constexpr Size kNameBox{196, 28};
constexpr float kNameFontSize = 22;
constexpr Color kNameInk{90, 61, 30};
constexpr Vec2 kStatePosition{278, 21};

}  // namespace

bool LoginServerCell::init() {
  if (!Panel::init()) return false;
  setSize(kCellSize);
  setTouchEnabled(true);

  ImageView* separator = ImageView::create("gonggong/UIdenglu_fenggexian.png");
  separator->setPositionX(kCellSize.width / 2);
  addChild(separator);

  m_name = Label::create("", kNameFontSize);
  m_name->setSize(kNameBox);
  m_name->setColor(kNameInk);
  m_name->setPosition(kNamePosition);
  addChild(m_name);

  // Stays without a picture until setData brings a known state.
  m_state = ImageView::create();
  m_state->setPosition(kStatePosition);
  addChild(m_state);
  return true;
}

void LoginServerCell::setData(const serverData& server) {
  m_server = server;
  m_name->setText(server.name);
  setServerState(m_state, server.state);
}
