/*
 * Shows the player's VIP level and progress, sells packs, and turns to a page of privileges for
 * each level. init copies the packs, fills the header, then gives payment to one button or builds
 * a cell for each pack. A tapped cell goes through choosePack, a first top-up question and pay,
 * which reaches the channel or the server. A cell's tag is turned back into an index of m_packs at
 * each use, so the layout of the cells and that conversion must agree. The privileges are built at
 * the first toggle, and their widget pointers are null until then.
 */
#include "shop/CCVIPLayer.h"

#include <cmath>

#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Picture.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"
#include "net/MsgPool.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "shell/Channels.h"
#include "shell/SDKCenter.h"
#include "shop/CCVIPLayerEx.h"
#include "shop/VipPacks.h"
#include "ui/MainBgLayer.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"

using namespace engine;
using namespace vip;
using std::to_string;

namespace {

constexpr int kExtraCellPicture = 11;
constexpr int kExtraCellLevel = 5;
constexpr int kSecondListClass = 1;
constexpr const char* kLayout = "vipUI.json";

std::string cellPicture(int picture) { return "vip/" + to_string(picture) + ".png"; }

}  // namespace

void readyVipScreenAhead() {
  expectGlyphsOfLayout(kLayout);
  prepareLayoutPictures(kLayout, Readied::Uploaded);
  // The extra cell's picture is readied without asking extraCellIndex, so a player who reaches the
  // needed level later finds it prepared too.
  preparePicture(cellPicture(kExtraCellPicture), Readied::Uploaded);
  for (const tagPayInfo& pack : payPacks()) preparePicture(cellPicture(pack.icon_id), Readied::Uploaded);
}

void openVipScreen() {
  if (Scene* scene = runningScene()) scene->addChild(CCVIPLayer::create(true), CCVIPLayer::kZOrder, CCVIPLayer::kTag);
}

// The bonus named in the message is whatever choosePack, payOnButton or setDiamond stored last,
// and 0 if none of them ran on this screen. OnUpdate follows for repeat top-ups as well, since the
// total has changed.
void thankForTopUp(bool wasFirstTopUp) {
  CCVIPLayer* screen = findWindow<CCVIPLayer>(CCVIPLayer::kTag);
  if (!screen) return;
  if (wasFirstTopUp) {
    if (channel() != kChannelOwnPayPage) showMessage("first_top_up_succeed", screen->firstBonus());
    screen->OnFirstTopUp();
  }
  screen->OnUpdate();
}

CCVIPLayer::~CCVIPLayer() = default;

// The order matters: OnUpdate reads m_header and m_currencyBar, buildPackList reads m_packs and
// m_list, and showPage reads m_toggle and the top-up panel, so each is set before the call that
// needs it.
bool CCVIPLayer::init() {
  if (!TouchGroup::init()) return false;
  m_currencyBar = MainBgLayer::create();
  addChild(m_currencyBar, -1);
  m_packs = payPacks();
  m_topUpRoot = addLayout(this, kLayout);
  m_header = m_topUpRoot->child("Image_diban");
  m_header->child("Button_guanbi")->onTap(this, [this] { removeFromParent(); });
  m_toggle = m_header->child("Button_chongzhi");
  m_toggle->onTap(this, &CCVIPLayer::OnToggle);
  static_cast<Button*>(m_toggle)->loadTextures("fanyi/vip/TQUI_anniu3.png", "fanyi/vip/TQUI_anniu4.png");
  OnUpdate();
  m_topUpPanel = m_topUpRoot->child("Panel_chongzhi");
  m_list = m_topUpPanel->child<ScrollView>("ScrollView_9_0");
  Widget* payButton = m_topUpPanel->child("Button_224");
  // On this channel no pack cells are built and the button sells instead, which is why
  // OnFirstTopUp and ccTouchEnded test for the same channel before they touch the list.
  const bool payOnButton = channel() == kChannelPayButton;
  payButton->setVisible(payOnButton);
  payButton->setEnabled(payOnButton);
  if (payOnButton) {
    m_list->setEnabled(false);
    payButton->onTap(this, &CCVIPLayer::payOnButton);
  } else {
    buildPackList();
    // The second list opens in the frame of the tap on its cell, with pictures of its own.
    if (extraCellIndex() >= 0 && channel() != kChannelOwnPayPage) CCVIPLayerEx::preparePictures(kSecondListClass);
  }
  showPage();
  return true;
}

int CCVIPLayer::vipRows() const { return Config::getInstence()->vipRowCount(); }

void CCVIPLayer::OnUpdate() {
  const tagGlobalUserData& player = profile();
  const int level = player.nVIP;
  const int total = player.nTopUp;
  const int rows = vipRows();
  const Config& config = *Config::getInstence();
  m_header->child<AtlasLabel>("AtlasLabel_num")->setText(to_string(level));
  Widget* words = m_header->child("Image_zi");
  AtlasLabel* needed = words->child<AtlasLabel>("AtlasLabel_zhuanshiNum");
  AtlasLabel* nextLevel = words->child<AtlasLabel>("AtlasLabel_VIPNum_1");
  LoadingBar* bar = m_header->child<LoadingBar>("ProgressBar_jingyan");
  Label* progress = m_header->child<Label>("Label_diamond");
  // Levels count from 0, so the last one is rows - 1. With 16 rows, level 14 still shows its way
  // to 15, while level 15 gets the full bar.
  const bool belowTop = level >= 0 && level < rows - 1;
  if (belowTop) {
    // A table without the next row reads as one that needs nothing more.
    const int next = config.getVipCfg(level + 1)->money;
    needed->setText(to_string(std::max(0, next - total)));
    nextLevel->setText(to_string(level + 1));
    needed->setVisible(total > 0);
    nextLevel->setVisible(total > 0);
    // The product is taken in 64 bits because total * 100 would overflow an int above 21,474,836.
    // The division drops the fraction, so 299 of 500 gives 59. Level 0 keeps an empty bar whatever
    // the total, and the test on next avoids a division by zero.
    bar->setPercent(level == 0 || next <= 0 ? 0 : static_cast<float>(std::int64_t{total} * 100 / next));
    progress->setText(to_string(total) + "/" + to_string(next));
  } else {
    needed->setVisible(false);
    nextLevel->setVisible(false);
    bar->setPercent(100);
    progress->setText(to_string(total) + "/" + to_string(config.getVipCfg(level)->money));
  }
  words->setVisible(belowTop && total > 0);
  m_header->child("Image_shouchong")->setVisible(level == 0 && total == 0);
  m_currencyBar->updateUI();
}

int CCVIPLayer::extraCellIndex() const {
  if (profile().nLevel < kExtraCellLevel) return -1;
  switch (channel()) {
    case kChannelGiftsSecond:
    case kChannelOwnPayPage: return 1;
    case kChannelGiftsFirst: return 0;
    default: return -1;
  }
}

void CCVIPLayer::buildPackList() {
  m_list->removeAllChildren();
  m_list->setBounceEnabled(true);
  const int extra = extraCellIndex();
  const int count = static_cast<int>(m_packs.size()) + (extra >= 0 ? 1 : 0);
  const Size view = m_list->getSize();
  const float width = view.width / 2;
  const float height = view.height / 3 - 23;
  // Two cells share a row, so 7 cells need ceil(3.5) = 4 rows. The content is at least as tall as
  // the view, so a short list, placed downward from the content's top, starts at the top of the
  // view.
  const float content = std::max(view.height, static_cast<float>(std::ceil(count / 2.0)) * height);
  m_list->setInnerContainerSize({view.width, content});
  for (int cell = 0; cell < count; ++cell) {
    const bool isExtra = cell == extra;
    // Cells after the extra one sit one place further than their pack. With the extra cell at 1,
    // cell 0 is pack 0, cell 1 has no pack and cell 2 is pack 1.
    const tagPayInfo* pack = isExtra ? nullptr : &m_packs[cell - (extra >= 0 && cell > extra ? 1 : 0)];
    ImageView* face = ImageView::create(cellPicture(isExtra ? kExtraCellPicture : pack->icon_id));
    face->setTag(cell);
    face->setTouchEnabled(true);
    face->addTouchEventListener(this, &CCVIPLayer::OnCell);
    face->setPosition({width / 2 + (cell % 2) * width, content - height / 2 - (cell / 2) * height});
    m_list->addChild(face);
    if (isExtra) continue;
    if (channel() == kChannelWithPrices) {
      cellLabel(face, pack->name, {-35, 22}, "name");
      cellLabel(face, lang("X_yuan", pack->money), {100, 22}, "price");
    }
    cellLabel(face, describePack(*pack), kDescriptionPlace, "des");
  }
}

// Rewrites the labels in place, so the cells and their tags stay as they are. The extra cell has
// no label and is skipped; a second list that is open is told as well.
void CCVIPLayer::OnFirstTopUp() {
  if (channel() == kChannelPayButton) return;
  const int extra = extraCellIndex();
  for (const RefPtr<Node>& node : m_list->getChildren()) {
    auto* cell = static_cast<Widget*>(node.get());
    if (cell->getTag() == extra) continue;
    const tagPayInfo& pack = m_packs[cell->getTag() - (extra >= 0 && cell->getTag() > extra ? 1 : 0)];
    if (Label* des = cell->tryChild<Label>("des")) des->setText(describePack(pack));
  }
  if (const RefPtr<CCVIPLayerEx> second = m_secondList.get()) second->OnFirstTopUp();
}

// OnCell scales a cell when a touch begins and does not undo it, so the whole list is restored
// here, wherever the finger lifted.
void CCVIPLayer::ccTouchEnded(const Touch& touch) {
  TouchGroup::ccTouchEnded(touch);
  if (m_topUpPage && channel() != kChannelPayButton) restoreCells(m_list);
}

void CCVIPLayer::OnCell(Widget* sender, TouchEvent event) {
  if (!m_topUpPage) return;
  if (event == TouchEvent::Began) return sender->setScale(kPressedScale);
  if (event != TouchEvent::Ended) return;
  const int cell = sender->getTag();
  const int extra = extraCellIndex();
  if (cell == extra) {
    // On this channel the extra cell goes straight to payment with an amount of 0 and a last
    // argument of 1, where pay passes 0 for a pack. No second list opens.
    if (channel() == kChannelOwnPayPage) return OnOpenPay(0, "", "", "", serverIdText(), profile().nLevel, 0, 1);
    closeSecondList();
    CCVIPLayerEx* second = CCVIPLayerEx::create(kSecondListClass);
    if (runningScene() && second) runningScene()->addChild(second, kZOrder, kTag);
    m_secondList = second;
    return;
  }
  choosePack(cell - (extra >= 0 && cell > extra ? 1 : 0));
}

// The choice and its bonus are stored before the question, because pay and thankForTopUp read them
// afterwards. The callback holds the screen weakly: if it is gone when the answer comes, nothing
// is paid.
void CCVIPLayer::choosePack(int index) {
  if (index < 0 || index >= std::ssize(m_packs)) return;
  m_chosen = index;
  m_firstBonus = m_packs[index].first_add_diamond;
  payAfterFirstTopUpQuestion(this, [weak = WeakPtr<CCVIPLayer>(this)] {
    if (const RefPtr<CCVIPLayer> screen = weak.get()) screen->pay();
  });
}

void CCVIPLayer::pay() {
  if (m_chosen < 0 || m_chosen >= std::ssize(m_packs)) return;
  const tagPayInfo& pack = m_packs[m_chosen];
  // A month card can be renewed once the days left are down to kMonthCardRenewalDays; with one day
  // more the player gets a message and no payment starts.
  if (pack.special == kMonthCardPack && profile().nMonthCardDay > kMonthCardRenewalDays)
    return (void)showMessage("MonthCard3day");
  switch (channel()) {
    case kChannelWithoutSdk: {
      pro_player::CVirtualPay request;
      request.set_pay_type(pack.config_id);
      GAME_SEND(game_cmd::CVirtualPay, &request, true);
      return;
    }
    case kChannelGiftsSecond:
    case kChannelGiftsFirst:
    case kChannelOwnPayPage:
      // These channels also receive the player's level and the pack's diamonds with its regular
      // bonus: 60 and 6 are sent as 66. The first top-up bonus is not in that sum.
      return OnOpenPay(pack.money, pack.name, pack.name, to_string(pack.config_id), serverIdText(), profile().nLevel,
                       pack.base_diamond + pack.add_diamond, 0);
    default: return OnOpenPay(pack.money, pack.name, pack.name, to_string(pack.config_id), serverIdText());
  }
}

void CCVIPLayer::payOnButton() {
  if (m_packs.empty()) return;
  const tagPayInfo& pack = m_packs.front();
  m_chosen = 0;
  m_firstBonus = pack.first_add_diamond;
  // The channel draws its own page over the list, so it is told where the list lies on the screen, in pixels.
  const Vec2 corner = m_list->convertToWorldSpace({0, m_list->getSize().height});
  const Size frame = director().getVisibleSize();
  const Size pixels = director().getFrameSize();
  const float scaleX = pixels.width / frame.width;
  const float scaleY = pixels.height / frame.height;
  log("factor %f scalex:%f scaley:%f", 1.0, scaleX, scaleY);
  // The corner's y counts up from the bottom and is turned to count down from the top before
  // scaling. If a visible height of 640 fills 1280 pixels, the scale is 2 and a y of 500 becomes
  // (640 - 500) * 2 = 280.
  OnOpenPay(pack.money, pack.name, pack.name, to_string(pack.config_id), serverIdText(), static_cast<int>(corner.x * scaleX),
            static_cast<int>((frame.height - corner.y) * scaleY), static_cast<int>(m_list->getSize().width * scaleX),
            static_cast<int>(m_list->getSize().height * scaleY));
}

void CCVIPLayer::OnToggle() {
  m_topUpPage = !m_topUpPage;
  if (!m_topUpPage && !m_vipRoot) buildPrivileges();
  showPage();
}

void CCVIPLayer::showPage() {
  auto* toggle = static_cast<Button*>(m_toggle);
  if (m_topUpPage)
    toggle->loadTextures("fanyi/vip/TQUI_anniu3.png", "fanyi/vip/TQUI_anniu4.png");
  else
    toggle->loadTextures("fanyi/vip/TQUI_anniu1.png", "fanyi/vip/TQUI_anniu2.png");
  m_topUpPanel->setVisible(m_topUpPage);
  m_topUpPanel->setTouchEnabled(m_topUpPage);
  m_topUpPanel->setEnabled(m_topUpPage);
  // Its shade keeps touches from the town on either page; the privileges lie over it.
  m_topUpRoot->setTouchEnabled(true);
  m_topUpPanel->setZOrder(m_topUpPage ? 2 : 1);
  m_topUpRoot->setZOrder(m_topUpPage ? 2 : 1);
  if (!m_vipRoot) return;
  m_vipPanel->setVisible(!m_topUpPage);
  m_vipPanel->setEnabled(!m_topUpPage);
  m_vipRoot->setVisible(!m_topUpPage);
  m_pages->setTouchEnabled(!m_topUpPage);
  m_vipPanel->setZOrder(m_topUpPage ? 1 : 2);
  m_vipRoot->setZOrder(m_topUpPage ? 1 : 2);
}

void CCVIPLayer::buildPrivileges() {
  m_vipRoot = addLayout(this, "vipUI_2.json");
  m_vipPanel = m_vipRoot->child("Panel_vip");
  m_pages = m_vipPanel->child<PageView>("PagetView_12");
  m_pages->addEventListener(this, &CCVIPLayer::OnPageTurned);
  m_left = m_vipPanel->child("Button_ZUO");
  m_right = m_vipPanel->child("Button_YOU");
  m_left->onTap(this, &CCVIPLayer::OnLeft);
  m_right->onTap(this, &CCVIPLayer::OnRight);
  // Level 0 has no page of its own. With 16 rows, VIP 0 becomes 1 and VIP 20 becomes 15. The inner
  // max keeps the upper bound from falling below 1, since clamp needs its bounds in order.
  const int level = std::clamp(profile().nVIP, 1, std::max(1, vipRows() - 1));
  if (profile().nVIP >= 1) m_pages->scrollToPage(level - 1);
  // OnToggle comes here before showPage hides the top-up panel, so OnPageTurned ignores a page
  // event raised by the scroll above. The level and the arrows must therefore be set directly.
  showLevel(profile().nVIP >= 1 ? level : 1);
}

/// The arrows stay in sight, dimmed and deaf at either end.
void CCVIPLayer::showLevel(int level) {
  m_shownLevel = level;
  m_vipPanel->find<AtlasLabel>("AtlasLabel_VIP")->setText(to_string(level));
  setUsable(m_left, level > 1);
  setUsable(m_right, level < vipRows() - 1);
}

void CCVIPLayer::OnLeft() {
  if (m_topUpPanel->isVisible() || m_pages->getCurPageIndex() <= 0) return;
  m_pages->scrollToPage(m_pages->getCurPageIndex() - 1);
  showLevel(m_shownLevel - 1);
}

void CCVIPLayer::OnRight() {
  // Page indexes are one lower than levels, so the last page is rows - 2: with 16 rows, page 14
  // shows level 15.
  if (m_topUpPanel->isVisible() || m_pages->getCurPageIndex() >= vipRows() - 2) return;
  m_pages->scrollToPage(m_pages->getCurPageIndex() + 1);
  showLevel(m_shownLevel + 1);
}

void CCVIPLayer::OnPageTurned(PageView* sender, PageEvent) {
  if (m_topUpPanel->isVisible()) return;
  showLevel(sender->getCurPageIndex() + 1);
}

void CCVIPLayer::closeSecondList() {
  if (const RefPtr<CCVIPLayerEx> second = m_secondList.get()) second->removeFromParent();
  m_secondList = nullptr;
}
