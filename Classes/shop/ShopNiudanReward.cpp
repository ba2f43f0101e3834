// The capsule machine's view of what came out: one pet or ten, with their stars and the shine of the rare ones, the tips on
// a press, and the buttons that draw again or go back to the machine. The machine owns the view and shows it once the
// capsule has opened.

#include "Public/PicturePaths.h"
#include "data/LotteryRules.h"
#include "data/PetManager.h"
#include "data/TutorialSteps.h"
#include "engine/ui/Widgets.h"
#include "shop/NiudanItems.h"
#include "shop/ShopNiudanLayer.h"
#include "stages/StageGuide.h"
#include "ui/CCNewbieGuideLayer.h"
#include "ui/icons/Stars.h"
#include "ui/tips/QorTip.h"

using namespace engine;
using std::to_string;

namespace {

constexpr int kTenPets = 10;
// The view lies at this order on the machine's layer. The two star orders below count inside a
// panel instead, so they compare only with that panel's own children.
constexpr int kRewardZ = 50;
constexpr int kStarsZ = 110;
constexpr int kTenStarsZ = 111;
constexpr int kThreeStars = 3;

// Where the tutorial's finger points, in the 960-point frame.
constexpr Vec2 kRewardBack{304, 67};
constexpr Vec2 kDiamondBox{743, 413};
constexpr Vec2 kCloseButton{815, 525};

}  // namespace

// Builds both panels once and names the nodes it adds. showReward and setOneReward later find
// backgrounds, stars and the ticket by those names, so a name changed here must change there too.
void ShopNiudanLayer::buildRewardView() {
  m_reward = QorLayer::create();
  addChild(m_reward, kRewardZ);
  Widget* root = addLayout(m_reward, "niudanjiangli.json");
  root->find<ImageView>("Image_dorquent")->loadTexture(itemPicture(MONEY_PET_COIN));

  m_single = root->child("Panel_niudan1");
  ImageView* picture = m_single->child<ImageView>("Image_jiangli");
  picture->addTouchEventListener(this, &ShopNiudanLayer::showTip);
  ImageView* background = ImageView::create();
  background->setPosition(picture->getPosition());
  // One order below the picture, so that the element's background shows behind the pet and not
  // over it.
  m_single->addChild(background, picture->getZOrder() - 1);
  background->setName("Image_element");
  Stars* stars = Stars::create();
  stars->setScale(1.5f);
  stars->setPosition(picture->getPosition() - Vec2{0, 110});
  stars->setName("Stars");
  m_single->addChild(stars, kStarsZ);
  Widget* price = m_single->find("Image_gold");
  ImageView* ticket = ImageView::create(CGlobalPropInfo::getPropIconPath(kLuckyTicket));
  ticket->setName("Image_ticket");
  ticket->setScale(0.5f);
  // The ticket takes the same place as the gold icon. showReward makes at most one of the two
  // visible.
  ticket->setPosition(price->getPosition());
  price->getParent()->addChild(ticket);
  m_single->child("Button_back")->addTouchEventListener(this, &ShopNiudanLayer::closeReward);
  m_single->child("Button_1more")->onTap(this, &ShopNiudanLayer::againOne);

  m_ten = root->child("Panel_niudan10");
  // Slots count from 1, as the layout's names do, while m_pets counts from 0: slot 1 shows
  // m_pets[0] and slot 10 shows m_pets[9].
  for (int slot = 1; slot <= kTenPets; ++slot) {
    ImageView* pet = m_ten->child<ImageView>("Image_pet" + to_string(slot));
    pet->addTouchEventListener(this, &ShopNiudanLayer::showTip);
    ImageView* element = ImageView::create();
    element->setPosition(pet->getPosition());
    element->setScale(pet->getScale());
    element->setName("Image_element" + to_string(slot));
    m_ten->addChild(element, pet->getZOrder() - 1);
    Stars* row = Stars::create();
    row->setScale(1.2f);
    row->setPosition(pet->getPosition() - Vec2{0, 80});
    row->setName("Stars" + to_string(slot));
    m_ten->addChild(row, kTenStarsZ);
  }
  m_ten->child("Button_back")->addTouchEventListener(this, &ShopNiudanLayer::closeReward);
  m_ten->child("Button_10more")->onTap(this, &ShopNiudanLayer::againTen);
}

void ShopNiudanLayer::closeReward(Widget*, TouchEvent event) {
  // At the two guided steps the view closes as soon as the button is pressed. Otherwise it closes
  // on release, and not while the tutorial stands at one of the four listed steps. The list
  // includes the steps that guideTo is given below, so a release during those does nothing.
  const bool guided = isGuideAt({kGuideFirstDrawShown, kGuideSecondDrawShown});
  if (guided ? event != TouchEvent::Began
             : event != TouchEvent::Ended ||
                   isGuideAt({kGuideFirstDrawShown, kGuideToDiamondSide, kGuideSecondDrawShown, kGuideCloseLottery}))
    return;
  if (isGuideAt({kGuideSecondDrawShown})) guideTo(kGuideCloseLottery, kCloseButton);
  if (isGuideAt({kGuideFirstDrawShown}))
    guideTo(kGuideToDiamondSide, kDiamondBox, this, &ShopNiudanLayer::OnClickNewbieGuidelayer);
  closeReardCallback();
}

// Hides the view without destroying it, since the next draw fills the same panels again. The
// shines are made anew for each showing and have to go here, or they would pile up on the
// pictures.
void ShopNiudanLayer::closeReardCallback() {
  m_reward->hide();
  // The list holds the shines weakly, so one that is already gone is skipped. The strong pointer
  // keeps a living one valid while its parent lets go of it.
  for (const WeakPtr<Node>& effect : m_effects)
    if (const RefPtr<Node> alive = effect.get()) alive->removeFromParent();
  m_effects.clear();
}

// The view closes whether or not the draw went out. It goes through closeReward as a release, so
// at the tutorial steps refused there it stays open.
void ShopNiudanLayer::againOne() {
  if (checkEnoughPetBag()) drawOne();
  closeReward(nullptr, TouchEvent::Ended);
}

void ShopNiudanLayer::againTen() {
  tenDraw();
  closeReward(nullptr, TouchEvent::Ended);
}

// The tip lives as long as the press: it opens on Began and closes on Ended or Cancelled. Moves
// leave it as it is.
void ShopNiudanLayer::showTip(Widget* sender, TouchEvent event) {
  if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) return QorTip::close();
  if (event != TouchEvent::Began) return;
  int slot = 0;
  // The enabled panel decides which names count. The single picture stands for slot 1, and a slot
  // found here stops the loop below before its first round.
  if (m_single->isEnabled() && sender->getName() == "Image_jiangli") slot = 1;
  for (int n = 1; n <= kTenPets && slot == 0; ++n)
    if (m_ten->isEnabled() && sender->getName() == "Image_pet" + to_string(n)) slot = n;
  // Slot 0 means that no picture matched. A slot beyond the last drawn pet has none to show, such
  // as slot 4 after a reply of three.
  if (slot == 0 || slot > std::ssize(m_pets)) return;
  if (const PetItem* pet = PetManager::getInstence()->findPet(m_pets[slot - 1])) QorTip::show(pet, sender->getTouchStartPos());
}

// Fills the panels from m_pets and m_side, which must be set before the call. Exactly one pet
// selects the single panel and any other number the panel of ten. The view is shown last, once its
// contents are in place.
void ShopNiudanLayer::showReward() {
  if (isGuideAt({kGuideFirstDrawShown, kGuideSecondDrawShown})) CCNewbieGuideLayer::show(kRewardBack.x, kRewardBack.y);
  const bool gold = m_side == kGoldSide;
  const bool single = m_pets.size() == 1;
  // The two views lie on each other, and a hidden widget would still take touches.
  m_single->setEnabled(single);
  m_ten->setEnabled(!single);
  m_ten->child("Button_10more")->setTouchEnabled(!single);
  m_single->child("Button_1more")->setTouchEnabled(single);
  Label* petCoins = m_reward->find<Label>("Label_13_0");
  if (single) {
    setOneReward(m_single->child<ImageView>("Image_jiangli"), m_pets.front());
    const PetItem* pet = PetManager::getInstence()->findPet(m_pets.front());
    m_single->child<Label>("Label_name")->setText(pet ? pet->getConfig()->name : "");
    // The price is that of one more draw: a ticket while one is left, whatever paid for this one.
    const bool ticket = gold && tickets() > 0;
    m_single->find("Image_gold")->setVisible(gold && !ticket);
    m_single->find("Image_ticket")->setVisible(ticket);
    m_single->find("Image_diamond")->setVisible(!gold);
    // On the gold side with two tickets left this shows the ticket icon and 1. With none left it
    // shows the gold icon and the price from getMoney. The diamond side doesn't look at tickets.
    const int price = ticket ? 1 : getMoney(lotteryIdOf(gold ? "friendly_single_id" : "diamond_single_id"));
    m_single->find<AtlasLabel>("AtlasLabel_price")->setText(to_string(price));
    // These amounts are fixed texts, not taken from the reply. Ten draws show ten times the amount
    // of one: 50 against 5 on the gold side, 500 against 50 on the diamond side.
    petCoins->setText(gold ? "5" : "50");
  } else {
    // A reply with fewer than ten pets leaves the other slots empty.
    for (int slot = 1; slot <= kTenPets; ++slot) {
      ImageView* picture = m_ten->child<ImageView>("Image_pet" + to_string(slot));
      const bool filled = slot <= std::ssize(m_pets);
      picture->setVisible(filled);
      picture->setTouchEnabled(filled);
      m_ten->child("Image_element" + to_string(slot))->setVisible(filled);
      m_ten->child("Stars" + to_string(slot))->setVisible(filled);
      if (filled) setOneReward(picture, m_pets[slot - 1]);
    }
    m_ten->find("Image_gold")->setVisible(gold);
    m_ten->find("Image_diamond")->setVisible(!gold);
    m_ten->find<AtlasLabel>("AtlasLabel_price")
        ->setText(to_string(getMoney(lotteryIdOf(gold ? "friendly_multi_id" : "diamond_multi_id"))));
    petCoins->setText(gold ? "50" : "500");
  }
  m_reward->show();
}

// Serves both panels: the picture's parent tells which panel to search, and the picture's name
// tells which background and stars belong to it.
void ShopNiudanLayer::setOneReward(ImageView* picture, int petId) {
  const PetItem* pet = PetManager::getInstence()->findPet(petId);
  if (!pet) return;
  const PetConfig* config = pet->getConfig();
  Widget* parent = static_cast<Widget*>(picture->getParent());
  // "Image_pet7" leaves "7", which leads to "Image_element7" and "Stars7". The single picture has
  // no number, so its partners are plain "Image_element" and "Stars".
  const std::string suffix =
      picture->getName() == "Image_jiangli" ? "" : picture->getName().substr(std::string("Image_pet").size());
  picture->loadTexture(getPetBodyPath(config->icon_id));
  // Only the elements of the chain have a background.
  const bool hasBackground = config->element >= kPetFire && config->element < kPetPsychic;
  parent->child<ImageView>("Image_element" + suffix)->loadTexture(hasBackground ? getShuxingBgPath(config->element) : "");
  const int stars = pet->getStar();
  // A pet of form 0 shows no stars, yet the shine below goes by its real number: at three stars it
  // still shines.
  parent->child<Stars>("Stars" + suffix)->setNum(config->form == 0 ? 0 : stars);
  if (stars < kThreeStars) return;
  Armature* shine = Armature::load("TX_sanxing");
  shine->setPosition(picture->getPosition());
  shine->setScale(picture->getScale());
  shine->playByIndex(0);
  parent->addChild(shine, picture->getZOrder() + 1);
  // The parent panel owns the shine. This entry only lets closeReardCallback find it again.
  m_effects.emplace_back(shine);
}
