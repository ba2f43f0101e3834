/*
 * Runs the capsule machine, where pets are drawn for gold, tickets, diamonds or a full anger
 * gauge. A button picks a lottery, checks the bag and, for paid draws, the money, then
 * sendPetDrawMsg notes the lottery and asks the server. The reply adds the pets and starts the
 * machine's animation; effComplete then leads from the machine to the capsule, the reward and the
 * release of the screen. m_side decides which prices, buttons and movements are used. The tutorial
 * shares the same buttons, so touch handlers look at its step first.
 */
#include "shop/ShopNiudanLayer.h"

#include "data/GlobalPropInfo.h"
#include "data/GlobalUserInfo.h"
#include "data/ItemIds.h"
#include "data/LotteryRules.h"
#include "data/PetManager.h"
#include "data/TaskManager.h"
#include "data/TutorialSteps.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widgets.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "shell/Feature.h"
#include "shell/Sound.h"
#include "shell/TalkingData.h"
#include "shell/WaitingLayer.h"
#include "shop/NiudanItems.h"
#include "stages/StageGuide.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/MainBgLayer.h"
#include "ui/PetBagFullAlert.h"
#include "ui/UIDialogLayer.h"

using namespace engine;
using std::to_string;

namespace {

constexpr int kFlameZ = 100;
constexpr Vec2 kMachinePlace{-165, -185};

// Where the tutorial's finger points, in the 960-point frame.
constexpr Vec2 kDrawButton{765, 300};
constexpr Vec2 kQuickMenu{62, 62};

// The gauge is a whole number, so this is true from kFullAnger upwards: if full were 100, 99 would
// fail and 100 would pass.
bool isAngerFull() { return profile().nAnger > kFullAnger - 1; }

bool isMovement(const std::string& movement, std::initializer_list<const char*> names) {
  return std::ranges::any_of(names, [&](const char* name) { return movement == name; });
}

}  // namespace

bool ShopNiudanLayer::init() {
  if (!QorLayer::init()) return false;
  addChild(MainBgLayer::create(), -1);
  // Stays up while the layout and animations load; onEnter hides it once the screen has been
  // filled in.
  WaitingLayer::show();
  // Must be set before loadCallbackInit, which ends by playing the idle movement of the current
  // side.
  m_side = kGoldSide;
  loadCallbackInit();
  m_replies.on(game_cmd::SPetLottery, &ShopNiudanLayer::petMsgCallback);
  return true;
}

void ShopNiudanLayer::loadCallbackInit() {
  Widget* root = addLayout(this, "niudan.json");
  root->setTouchEnabled(true);
  Widget* frame = root->child("Image_6");
  frame->child("Button_close")->addTouchEventListener(this, &ShopNiudanLayer::close);
  m_board = frame->child("ImageView_bgban");
  m_goldBox = m_board->child<CheckBox>("CheckBox_gold");
  m_diamondBox = m_board->child<CheckBox>("CheckBox_diamond");
  m_goldBox->addEventListener(this, &ShopNiudanLayer::gotoGoldDraw);
  m_diamondBox->addEventListener(this, &ShopNiudanLayer::gotoDiamondDraw);
  m_costOne = m_board->child<Label>("Label_cost1");
  m_costTen = m_board->child<Label>("Label_cost10");
  m_gauge = m_board->child<LoadingBar>("ProgressBar_5");

  m_goldPanel = m_board->child("Panel_gold");
  m_goldPanel->child("Button_goldone")->addTouchEventListener(this, &ShopNiudanLayer::oneDraw);
  m_goldPanel->child("Button_goldten")->onTap(this, &ShopNiudanLayer::tenDraw);
  m_goldPanel->child<ImageView>("Image_gold")->loadTexture(itemPicture(MONEY_GOLD));
  m_goldPanel->child<ImageView>("Image_gold_0")->loadTexture(itemPicture(MONEY_GOLD));
  Sprite* ticket = Sprite::create(CGlobalPropInfo::getPropIconPath(kLuckyTicket));
  ticket->setPosition({20, 20});
  ticket->setScale(0.5f);
  m_goldPanel->child("Panel_freeimg")->addChild(ticket);

  m_diamondPanel = m_board->child("Panel_diamond");
  m_diamondPanel->child("Button_diamondone")->addTouchEventListener(this, &ShopNiudanLayer::oneDraw);
  m_diamondPanel->child("Button_diamondten")->onTap(this, &ShopNiudanLayer::tenDraw);
  m_diamondPanel->child("Button_kick")->onTap(this, &ShopNiudanLayer::petKickDraw);
  m_diamondPanel->child<ImageView>("Image_diamond")->loadTexture(itemPicture(MONEY_DIAMOND));
  m_diamondPanel->child<ImageView>("Image_diamond_0")->loadTexture(itemPicture(MONEY_DIAMOND));

  Widget* movie = m_board->child("Panel_movie");
  m_capsule = Armature::load("TX_capsorb_hong");
  m_capsule->setPosition({movie->getSize().width / 2, movie->getSize().height / 2});
  m_capsule->setVisible(false);
  // The capsule and the machine share effComplete, which tells them apart by pointer, so both
  // members must be assigned before a movement can end.
  m_capsule->setMovementListener(weakCallback(this, &ShopNiudanLayer::effComplete));
  m_capsule->setFrameListener(weakCallback(this, &ShopNiudanLayer::effing));
  movie->addChild(m_capsule);
  m_blocker = root->child("Panel_mouse");

  m_flame = Armature::load("TX_huoyantiao");
  m_flame->setPosition({m_gauge->getPositionX() + 2, m_gauge->getPositionY() - m_gauge->getSize().width / 2 - 3});
  m_board->addChild(m_flame, kFlameZ);
  m_machine = Armature::load("TX_niudanji");
  m_machine->setPosition(kMachinePlace);
  m_machine->setMovementListener(weakCallback(this, &ShopNiudanLayer::effComplete));
  m_board->addChild(m_machine, 0);
  playNiudanNormal();
  buildRewardView();
}

void ShopNiudanLayer::onEnter() {
  QorLayer::onEnter();
  updateUI();
  m_reward->hide();
  WaitingLayer::hide();
}

// Rebuilds everything that depends on the side, the gauge and the tickets. It ends by putting the
// machine back to its idle movement, so a draw's animation has to be started after this call.
void ShopNiudanLayer::updateUI() {
  const bool gold = m_side == kGoldSide;
  const bool diamond = !gold;
  const bool full = isAngerFull();
  m_goldBox->setSelectedState(gold);
  m_diamondBox->setSelectedState(diamond);
  m_goldPanel->setVisible(gold);
  m_diamondPanel->setVisible(diamond);
  m_goldPanel->child("Button_goldone")->setTouchEnabled(gold);
  m_goldPanel->child("Button_goldten")->setTouchEnabled(gold);
  // On the diamond side exactly one of the two buttons is offered: the kick when the gauge is
  // full, the paid single draw otherwise. On the gold side both are hidden and deaf.
  for (const auto& [name, offered] :
       {std::pair{"Button_diamondone", diamond && !full}, std::pair{"Button_kick", diamond && full}}) {
    Widget* button = m_diamondPanel->child(name);
    button->setVisible(offered);
    button->setTouchEnabled(offered);
  }
  m_diamondPanel->child("Button_diamondten")->setTouchEnabled(diamond);

  const int anger = profile().nAnger;
  m_board->child<Label>("Label_fennuzhi")->setText(to_string(anger) + "/" + to_string(kFullAnger));
  // Widened before the multiplication so that it cannot overflow an int. Whole division drops the
  // fraction: 50 of 60 gives 83.
  m_gauge->setPercent(static_cast<float>(static_cast<std::int64_t>(anger) * 100 / kFullAnger));
  m_flame->setVisible(full);
  if (full)
    m_flame->playByIndex(0);
  else
    m_flame->stopAnimation();

  Label* own = m_board->child<Label>("Label_own");
  Label* ownCount = m_board->child<Label>("Label_own_0");
  Label* free = m_board->child<Label>("Label_free");
  if (gold) {
    m_costOne->setVisible(true);
    free->setVisible(false);
    const bool hasTickets = tickets() > 0;
    m_goldPanel->child("Panel_freeimg")->setVisible(hasTickets);
    own->setVisible(hasTickets);
    ownCount->setVisible(hasTickets);
    ownCount->setText(to_string(tickets()));
    // While the player holds tickets, the single draw shows a price of 1 with the ticket's
    // picture. The price of ten stays in gold, because drawTen does not look at tickets.
    m_costOne->setText(hasTickets ? "1" : to_string(getMoney(lotteryIdOf("friendly_single_id"))));
    m_goldPanel->child<ImageView>("Image_gold")
        ->loadTexture(hasTickets ? CGlobalPropInfo::getPropIconPath(kLuckyTicket) : itemPicture(MONEY_GOLD));
    m_costTen->setText(to_string(getMoney(lotteryIdOf("friendly_multi_id"))));
  } else {
    own->setVisible(false);
    ownCount->setVisible(false);
    free->setVisible(full);
    m_costOne->setVisible(!full);
    if (!full) m_costOne->setText(to_string(getMoney(lotteryIdOf("diamond_single_id"))));
    m_costTen->setText(to_string(getMoney(lotteryIdOf("diamond_multi_id"))));
  }
  playNiudanNormal();
}

void ShopNiudanLayer::gotoGoldDraw(CheckBox* sender, CheckBoxEvent event) {
  // The two boxes work as a pair of which one is on. A tap on the selected box would clear it, so
  // it is selected again and nothing else changes.
  if (event == CheckBoxEvent::Unselected) return sender->setSelectedState(true);
  m_side = kGoldSide;
  updateUI();
}

void ShopNiudanLayer::gotoDiamondDraw(CheckBox* sender, CheckBoxEvent event) {
  // The tutorial's own callback turns to this side; the box that was touched for it stays selected.
  if (isGuideAt({kGuideToDiamondSide, kGuideDiamondDraw})) return sender->setSelectedState(m_side == kDiamondSide);
  if (event == CheckBoxEvent::Unselected) return sender->setSelectedState(true);
  m_side = kDiamondSide;
  updateUI();
}

bool ShopNiudanLayer::checkDaoju(int lotteryId) const {
  const LotteryDraw& draw = lotteryDraw(lotteryId);
  return profile().hasEnoughMoney(draw.prop_id, draw.prop_number);
}

int ShopNiudanLayer::getMoney(int lotteryId) const { return lotteryDraw(lotteryId).prop_number; }

// Shows the alert itself, so a caller that gets false has nothing more to do than stop.
bool ShopNiudanLayer::checkEnoughPetBag() const {
  if (!PetManager::getInstence()->is_bag_full()) return true;
  PetBagFullAlert::show();
  return false;
}

void ShopNiudanLayer::sendPetDrawMsg(int lotteryId) {
  // Noted before sending, because petMsgCallback takes the lottery from here and not from the
  // reply.
  m_pendingLottery = lotteryId;
  pro_pet::CPetLottery request;
  request.set_lottery_id(lotteryId);
  GAME_SEND(game_cmd::CPetLottery, &request, true);
}

void ShopNiudanLayer::drawOne() {
  if (m_side == kDiamondSide) {
    const int lottery = lotteryIdOf("diamond_single_id");
    if (!checkDaoju(lottery)) return (void)showMessage("not_enough_diamond");
    return sendPetDrawMsg(lottery);
  }
  // Tickets come before the gold check, so a player with a ticket and no gold can still draw.
  // Lacking gold leads to a dialog that can open the gold exchange, while lacking diamonds gives
  // just a message.
  if (tickets() > 0) return sendPetDrawMsg(kTicketLotteryId);
  const int lottery = lotteryIdOf("friendly_single_id");
  if (!checkDaoju(lottery)) {
    UIDialogLayer::initDialog(this, &ShopNiudanLayer::isUseMidasCallback, "", lang("not_enough_friendship"), MB_TWO_BUTTONS);
    return;
  }
  sendPetDrawMsg(lottery);
}

void ShopNiudanLayer::drawTen() {
  if (m_side == kDiamondSide) {
    const int lottery = lotteryIdOf("diamond_multi_id");
    if (!checkDaoju(lottery)) return (void)showMessage("not_enough_diamond");
    return sendPetDrawMsg(lottery);
  }
  const int lottery = lotteryIdOf("friendly_multi_id");
  if (!checkDaoju(lottery)) {
    UIDialogLayer::initDialog(this, &ShopNiudanLayer::isUseMidasCallback, "", lang("not_enough_friendship"), MB_TWO_BUTTONS);
    return;
  }
  sendPetDrawMsg(lottery);
}

void ShopNiudanLayer::oneDraw(Widget*, TouchEvent event) {
  // A guided draw acts when the touch begins, an ordinary one when it ends. The guided draw then
  // moves the tutorial to a "shown" step, and the end of that same touch finds this step in the
  // list below and is ignored. Without that step in the list, one tap would draw twice.
  const bool guided = isGuideAt({kGuideInLottery, kGuideDiamondDraw});
  const bool acts = guided ? event == TouchEvent::Began
                           : event == TouchEvent::Ended &&
                                 !isGuideAt({kGuideInLottery, kGuideFirstDrawShown, kGuideDiamondDraw, kGuideSecondDrawShown});
  if (!acts || !checkEnoughPetBag()) return;
  drawOne();
  if (guided) profile().Enum_NewbieGuideIndex = m_side == kGoldSide ? kGuideFirstDrawShown : kGuideSecondDrawShown;
}

void ShopNiudanLayer::tenDraw() {
  log("pet diamond 10 draw");
  if (checkEnoughPetBag()) drawTen();
}

void ShopNiudanLayer::petKickDraw() {
  log("pet friend kick draw");
  // No money is checked, as this draw is paid for by the full gauge; updateUI offers the button in
  // that state alone.
  if (checkEnoughPetBag()) sendPetDrawMsg(lotteryIdOf("anger_lottery_id"));
}

void ShopNiudanLayer::isUseMidasCallback(int answer) {
  if (answer == kDialogConfirm) openFeature(Feature::GoldExchange);
}

void ShopNiudanLayer::close(Widget*, TouchEvent event) {
  // Like oneDraw, the tutorial's close acts on the beginning of the touch. guideTo moves on to
  // kGuideOpenMenu, which the test for the end of the touch leaves out.
  if (event == TouchEvent::Began && isGuideAt({kGuideCloseLottery})) {
    guideTo(kGuideOpenMenu, kQuickMenu);
    return removeFromParent();
  }
  if (event == TouchEvent::Ended && !isGuideAt({kGuideCloseLottery, kGuideOpenMenu})) removeFromParent();
}

void ShopNiudanLayer::OnClickNewbieGuidelayer() {
  guideTo(kGuideDiamondDraw, kDrawButton);
  // Set directly, because at the step kGuideDiamondDraw the diamond box's own handler refuses to
  // change sides.
  m_side = kDiamondSide;
  updateUI();
  m_diamondBox->setSelectedState(true);
}

void ShopNiudanLayer::petMsgCallback(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SPetLottery>(data, len);
  // Reads the noted lottery and clears it in one step, before the reply is judged. A failed reply
  // therefore leaves nothing behind, and a reply that no draw here asked for finds 0 and is
  // ignored.
  const int lottery = std::exchange(m_pendingLottery, 0);
  if (!succeeded(reply) || lottery == 0) return;

  // A reply without this field leaves the gauge as it was; it is not taken as 0.
  if (reply->has_anger()) profile().nAnger = reply->anger();
  if (reply->has_prop_change())
    CGlobalPropInfo::GetInstance()->propChange(reply->prop_change().prop_id(), reply->prop_change().prop_number());
  m_pets.clear();
  // A pet that addPet does not return is left out of m_pets, so the list can be shorter than the
  // reply. The task below counts the reply's pets.
  for (const pro_pet::PetInfo& info : reply->add_pets())
    if (const PetItem* pet = PetManager::getInstence()->addPet(info)) m_pets.push_back(pet->pet_id);
  // Has to come before playNiudanDraw: it restarts the idle movement, which would cut off the
  // draw's animation if the two were swapped.
  updateUI();
  TaskManager::getInstence()->taskProcessChange(Enum_Task_PetDraw, reply->add_pets_size(), 0);
  playNiudanDraw();
  // Only a paid diamond draw is a purchase; the full gauge's draw is free.
  const bool single = reply->add_pets_size() == 1;
  if (lottery == lotteryIdOf("diamond_single_id") || lottery == lotteryIdOf("diamond_multi_id")) {
    TalkingData::Purchase(single ? "diamond single lottery" : "diamond ten lottery", 1,
                          getMoney(lotteryIdOf(single ? "diamond_single_id" : "diamond_multi_id")));
  }
}

void ShopNiudanLayer::playNiudanNormal() { m_machine->play(m_side == kGoldSide ? "action3" : "action4"); }

void ShopNiudanLayer::playNiudanDraw() {
  m_machine->play(m_side == kGoldSide ? "action1" : "action2");
  // From here the panel takes touches, until effComplete sees the capsule's closing movement end.
  m_blocker->setTouchEnabled(true);
}

void ShopNiudanLayer::effComplete(Armature* armature, MovementEvent event, const std::string& movement) {
  if (event == MovementEvent::Start) return;
  if (armature == m_machine) {
    // The machine's idle movements report here too. Letting them through would open a capsule
    // without a draw.
    if (!isMovement(movement, {"action1", "action2"})) return;
    playNiudanNormal();
    return showEff();
  }
  if (armature != m_capsule) return;
  // The capsule plays twice: when its opening movement ends, the reward is shown and "jieshu"
  // starts. The end of "jieshu" matches neither name and falls through to the lines below, which
  // free the screen and hide the capsule.
  if (isMovement(movement, {"dakai1", "dakai2"})) {
    showReward();
    return m_capsule->play("jieshu");
  }
  m_blocker->setTouchEnabled(false);
  m_capsule->stopAnimation();
  m_capsule->setVisible(false);
}

void ShopNiudanLayer::effing(Armature*, const std::string& event, int originFrame, int currentFrame) {
  log("name:%s origin frame:%d current frame:%d", event.c_str(), originFrame, currentFrame);
}

void ShopNiudanLayer::showEff() {
  m_capsule->setVisible(true);
  // The side picks the opening movement; effComplete accepts either name, so a new one must be
  // added there as well or the reward would not appear.
  m_capsule->play(m_side == kGoldSide ? "dakai1" : "dakai2");
  m_blocker->setTouchEnabled(true);
  ZV_PlayEffectMusic("Music/Music_choujiang.MP3");
}
