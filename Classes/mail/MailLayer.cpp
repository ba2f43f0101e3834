/*
 * Shows the mailbox window and fills its list from the global store. Entering the window calls
 * reloadcell, which clears the list, sizes it for the whole count and lets addRow add the rows
 * over later frames. The static pointer lets other code reach the window opened last.
 */
#include "mail/MailLayer.h"

#include <algorithm>

#include "data/GolbalMailList.h"
#include "engine/ui/Widgets.h"
#include "mail/Mail.h"
#include "ui/MainBgLayer.h"

using namespace engine;

namespace {

constexpr float kRowWidth = 446;
// Height and gap set both the length of the list and the place of each row, so reloadcell and
// addRow must use the same values.
constexpr float kRowHeight = 74;
constexpr float kRowGap = 5;
constexpr float kRowX = 225;

}  // namespace

MailLayer* MailLayer::_mail_layer = nullptr;

void MailLayer::MailShow() {
  if (!runningScene()) return;
  MailLayer* window = create();
  _mail_layer = window;
  runningScene()->addChild(window, kZOrder);
}

MailLayer::~MailLayer() {
  // An older window that goes after a newer one has opened must not clear the newer one's pointer.
  if (_mail_layer == this) _mail_layer = nullptr;
}

bool MailLayer::init() {
  addChild(MainBgLayer::create(), -1);
  Widget* body = addLayout(this, "Youxiang.json")->child("ImageView_TC");
  Widget* close = body->child("Button_GB");
  close->setVisible(true);
  close->onTap(this, &MailLayer::close);
  m_list = body->child<ScrollView>("ScrollView_Huadong1");
  m_list->setBounceEnabled(true);
  m_list->jumpToTop();
  for (const char* name : {"Button_28", "Button_28_0"}) {
    body->child(name)->setVisible(false);
    body->child(name)->setTouchEnabled(false);
  }
  m_backdrop = body->child("Image_12");
  m_backdrop->setTouchEnabled(false);
  for (const char* name : {"Image_12", "Image_1", "Image_1_1", "Image_1_2", "Image_1_2_3", "Image_1_2_4", "Image_1_2_4_5",
                           "Image_1_2_4_5_6", "Image_1_2_4_5_6_7"})
    body->child(name)->setVisible(true);
  return true;
}

void MailLayer::onEnter() {
  QorLayer::onEnter();
  reloadcell();
  setTouchEnabled(true);
}

void MailLayer::reloadcell() {
  m_list->removeAllChildren();
  const int count = static_cast<int>(GolbalMailList::GetInstance()->GetMailMap().size());
  // Three mails need 3 * 74 + 3 * 5 = 237; a shorter list still fills the view, so that its rows
  // start at the top.
  const float height = std::max(count * kRowHeight + count * kRowGap, m_list->getSize().height);
  m_list->setInnerContainerSize({kRowWidth, height});
  m_list->jumpToTop();
  // A fill left over from an earlier call must not add its rows to the list just cleared.
  unschedule("fill");
  if (count > 0) return fillOneCellPerFrame(this, count, [this](int index) { addRow(index); });
  m_backdrop->setVisible(true);
  m_backdrop->setTouchEnabled(true);
}

void MailLayer::addRow(int index) {
  const std::vector<MailInfo>& mails = GolbalMailList::GetInstance()->GetMailMap();
  // The count was taken when the fill began, and the store may have shrunk since then.
  if (index >= static_cast<int>(mails.size())) return;
  Mail* row = Mail::create();
  const float height = m_list->getInnerContainerSize().height;
  // Heights count up from the bottom, so the first row is the highest. In a list 237 high, row 0
  // is centred at 237 - 5 - 37 = 195 and row 2 at 37.
  row->setPosition({kRowX, height - kRowHeight * index - kRowGap * (index + 1) - kRowHeight / 2});
  m_list->addChild(row, 1);
  row->SetData(mails[index]);
}

void MailLayer::close() { removeFromParent(); }
