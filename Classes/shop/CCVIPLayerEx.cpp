// The VIP screen's second list of packs: its cells, their texts after a first top-up, and paying for one through the
// channel. The VIP screen opens and closes it.

#include "shop/CCVIPLayerEx.h"

#include <algorithm>

#include "data/GlobalUserInfo.h"
#include "engine/scene/Picture.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "shell/Channels.h"
#include "shell/SDKCenter.h"
#include "shop/CCVIPLayer.h"
#include "shop/VipPacks.h"

using namespace engine;
using namespace vip;
using std::to_string;

namespace {

constexpr float kSecondListRow = 90;
constexpr const char* kLayout = "vipUI3.json";

std::string cellPicture(const tagPayInfo& pack) { return "vip/" + pack.picture + ".png"; }

}  // namespace

// Static, because the VIP screen calls it from its own init, before a second list exists.
void CCVIPLayerEx::preparePictures(int classId) {
  prepareLayoutPictures(kLayout, Readied::Uploaded);
  for (const tagPayInfo& pack : otherPayPacks(classId)) preparePicture(cellPicture(pack), Readied::Uploaded);
}

bool CCVIPLayerEx::init() {
  if (!TouchGroup::init()) return false;
  m_root = addLayout(this, kLayout);
  // The button acts as soon as it is touched and leaves the removal to the VIP screen, so that the
  // screen's m_secondList is cleared in the same step.
  m_root->find("Button_guanbi")->addTouchEventListener([](Widget*, TouchEvent event) {
    if (event != TouchEvent::Began) return;
    if (CCVIPLayer* screen = findWindow<CCVIPLayer>(CCVIPLayer::kTag)) screen->closeSecondList();
  });
  m_packs = otherPayPacks(m_classId);
  ScrollView* list = m_root->find<ScrollView>("ScrollView_41");
  list->removeAllChildren();
  list->setBounceEnabled(true);
  const Size view = list->getSize();
  // One column of rows 90 high: 5 packs need 450, while 2 packs need 180 and take the view's
  // height if that is larger. In a content of 450 the first cell's centre is at y 405 and the last
  // at 45.
  const float content = std::max(view.height, std::ssize(m_packs) * kSecondListRow);
  list->setInnerContainerSize({view.width, content});
  for (int index = 0; index < std::ssize(m_packs); ++index) {
    ImageView* face = ImageView::create(cellPicture(m_packs[index]));
    face->setTag(index);
    face->setTouchEnabled(true);
    face->addTouchEventListener(this, &CCVIPLayerEx::OnCell);
    face->setPosition({view.width / 2, content - kSecondListRow / 2 - kSecondListRow * index});
    list->addChild(face);
    cellLabel(face, describePack(m_packs[index]), kDescriptionPlace, "des");
  }
  return true;
}

void CCVIPLayerEx::ccTouchEnded(const Touch& touch) {
  TouchGroup::ccTouchEnded(touch);
  restoreCells(m_root->find("ScrollView_41"));
}

void CCVIPLayerEx::OnFirstTopUp() {
  for (const RefPtr<Node>& node : m_root->find("ScrollView_41")->getChildren()) {
    auto* cell = static_cast<Widget*>(node.get());
    if (cell->getTag() >= 0 && cell->getTag() < std::ssize(m_packs))
      cell->child<Label>("des")->setText(describePack(m_packs[cell->getTag()]));
  }
}

void CCVIPLayerEx::OnCell(Widget* sender, TouchEvent event) {
  if (event == TouchEvent::Began) return sender->setScale(kPressedScale);
  // The tag is checked here because pay indexes m_packs with m_chosen and makes no check of its
  // own.
  if (event != TouchEvent::Ended || sender->getTag() < 0 || sender->getTag() >= std::ssize(m_packs)) return;
  m_chosen = sender->getTag();
  m_firstBonus = m_packs[m_chosen].first_add_diamond;
  // thankForTopUp reads the bonus from the VIP screen and not from this list, so the screen has to
  // be given it before payment starts.
  if (CCVIPLayer* screen = findWindow<CCVIPLayer>(CCVIPLayer::kTag)) screen->setDiamond(m_firstBonus);
  // The weak pointer covers a list that was closed before the question was answered; pay is then
  // not called.
  payAfterFirstTopUpQuestion(this, [weak = WeakPtr<CCVIPLayerEx>(this)] {
    if (const RefPtr<CCVIPLayerEx> list = weak.get()) list->pay();
  });
}

void CCVIPLayerEx::pay() {
  const tagPayInfo& pack = m_packs[m_chosen];
  // This channel has no payment page to open, so the purchase is a message to the game server that
  // names the pack by its config_id.
  if (channel() == kChannelWithoutSdk) {
    pro_player::CVirtualPay request;
    request.set_pay_type(pack.config_id);
    GAME_SEND(game_cmd::CVirtualPay, &request, true);
    return;
  }
  // The class goes last, where the VIP screen's own packs pass 0, and the diamonds are the base
  // plus the regular bonus, without the first top-up's.
  OnOpenPay(pack.money, pack.name, pack.name, to_string(pack.config_id), serverIdText(), profile().nLevel,
            pack.base_diamond + pack.add_diamond, m_classId);
}
