/*
 * Shows one pet with an option for each number of stars up to the most the player may buy, prices
 * the selected one in two currencies and sends the purchase. Tapping an option changes m_selected,
 * from which the price, the stars under the pet and the request all follow. The two check boxes
 * act as one choice of currency. The balance is tested before sending but changes only when the
 * server's reply arrives, which also opens the reward window.
 */
#include "collection/CCPetReCallLayer.h"

#include <algorithm>

#include "Public/PicturePaths.h"
#include "data/GlobalPetMap.h"
#include "data/GlobalUserInfo.h"
#include "data/HandbookRules.h"
#include "data/PetManager.h"
#include "data/ReplyResults.h"
#include "data/RewardItem.h"
#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/handbook.pb.h"
#include "ui/MainBgLayer.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/Window.h"
#include "ui/icons/Stars.h"

using namespace engine;

namespace {

constexpr Vec2 kPetPlace{210, 25};
constexpr Vec2 kPetStarsPlace{210, 5};
constexpr Vec2 kOptionStarsPlace{0, -30};
constexpr float kPetScale = 0.9f;
constexpr float kOptionStarsScale = 0.8f;
constexpr int kRatingSteps = 5;

// Turns a number of stars into the strive value that prices and rewards are reckoned in.
int strive(int stars) { return PetManager::getInstence()->getStrive(stars); }

}  // namespace

// Opens nothing when the popup can't be created, as for a pet without a config, or when no scene
// is running.
void CCPetReCallLayer::show(int petId, int star, int hp, int atk, int def) {
  if (CCPetReCallLayer* popup = create(petId, star, hp, atk, def); popup && runningScene())
    runningScene()->addChild(popup, kZOrder);
}

void CCPetReCallLayer::showForEntry(int petId) {
  CCGlobalPetMap& book = *CCGlobalPetMap::GetInstance();
  // Takes the first pet in the book's order that was once owned and lies in the recallable range.
  // If there is none, petId stays 0 and the lookup below decides.
  if (petId == 0) {
    for (const auto& [id, entry] : book.getPetMap()) {
      if (entry.Enum_PA != kHandbookNeverOwned && id >= kFirstRecallable && id <= kLastRecallable) {
        petId = id;
        break;
      }
    }
  }
  const auto& entries = book.getPetMap();
  const auto found = entries.find(petId);
  if (found == entries.end() || found->second.Enum_PA == kHandbookNeverOwned) return;
  const tagGlobalPetMap& entry = found->second;
  // An entry with 0 stars is offered at 1, and one above kMostStars at 6.
  show(petId, std::clamp(entry.stars, 1, kMostStars), entry.hp, entry.atk, entry.def);
}

// The stars are clamped here too, since create() and show() take any number. m_selected starts at
// the highest option; it may read m_star because that member is declared, and so initialised,
// before it.
CCPetReCallLayer::CCPetReCallLayer(int petId, int star, int hp, int atk, int def)
    : m_petId(petId), m_star(std::clamp(star, 1, kMostStars)), m_hp(hp), m_atk(atk), m_def(def), m_selected(m_star) {
  m_replies.on(game_cmd::SPetReCall, &CCPetReCallLayer::OnSPetReCall);
}

// Fails without a config, and has to do so before anything else: setPetArm reads the config
// without testing it again.
bool CCPetReCallLayer::init() {
  const PetConfig* config = PetManager::getInstence()->getPetConfig(m_petId);
  if (!config) return false;
  addChild(MainBgLayer::create(), -1);
  m_body = addLayout(this, "pet-zhaohui.json")->find("Image_1");
  for (int k = 1; k <= kMostStars; ++k) {
    Widget* option = m_body->find("Image_pet" + std::to_string(k));
    option->setTag(k);
    option->setVisible(k <= m_star);
    // Hidden options are stored as well, so the option for k stars is always m_options[k - 1].
    m_options.push_back(option);
    // Options above m_star get no picture and no tap. With m_star at 4, options 5 and 6 stay
    // hidden, so the selection can't rise above 4.
    if (k > m_star) continue;
    option->find("Image_choose")->setVisible(k == m_selected);
    option->addChild(ImageView::create(getPetPhotoPath(config->icon_id)));
    option->addChild(ImageView::create("petpinzhi/CWTJ_zhengchangtouxiangkuang.png"));
    Stars* stars = Stars::create(static_cast<unsigned>(k));
    stars->setPosition(kOptionStarsPlace);
    stars->setScale(kOptionStarsScale);
    option->addChild(stars);
    option->setTouchEnabled(true);
    option->onTap(this, &CCPetReCallLayer::OnCheckPet);
  }
  m_body->find("Button_close")->onTap(this, &CCPetReCallLayer::OnButtonClose);
  Widget* backToBook = m_body->find("Panel_type_2_0")->find("Button_tujian");
  backToBook->setTouchEnabled(true);
  backToBook->onTap(this, &CCPetReCallLayer::OnButtonClose);
  m_body->find("Button_zhaohui")->onTap(this, &CCPetReCallLayer::OnButtonReCall);
  m_byPetCoins = m_body->find<CheckBox>("CheckBox_jinglingbi");
  m_byDiamonds = m_body->find<CheckBox>("CheckBox_zuanshi");
  m_byPetCoins->setTag(kRecallWithPetCoins);
  m_byDiamonds->setTag(kRecallWithDiamonds);
  m_byPetCoins->addEventListener(this, &CCPetReCallLayer::OnCheckBoxClick);
  m_byDiamonds->addEventListener(this, &CCPetReCallLayer::OnCheckBoxClick);
  // One box has to be selected from the start, because OnButtonReCall takes an unselected pet-coin
  // box to mean diamonds.
  m_byPetCoins->setSelectedState(true);
  m_byDiamonds->setSelectedState(false);
  OnUpdatePrice();
  OnUpdatePetCoin();
  setPetArm(m_petId, m_star, m_hp, m_atk, m_def);
  return true;
}

// Builds the large picture on the right panel: the moving pet, its stars, its name and three
// ratings. It adds new children on each call, so init() calls it once, and later changes of the
// stars go through m_stars.
void CCPetReCallLayer::setPetArm(int petId, int star, int hp, int atk, int def) {
  const PetConfig* config = PetManager::getInstence()->getPetConfig(petId);
  Widget* panel = m_body->find("Panel_type_2_0");
  Armature* pet = Armature::load("pet" + std::to_string(config->icon_id));
  pet->setPosition(kPetPlace);
  pet->playByIndex(0);
  pet->setScale(kPetScale);
  panel->addChild(pet);
  m_stars = Stars::create(static_cast<unsigned>(star));
  m_stars->setPosition(kPetStarsPlace);
  panel->addChild(m_stars);
  panel->find<Label>("Label_mingzi_0")->setText(config->name);
  const std::pair<const char*, int> ratings[] = {{"Image_xue", hp}, {"Image_gongji", atk}, {"Image_shudu", def}};
  for (const auto& [image, rating] : ratings) {
    // A rating of 3 shows marks 1 to 3 and hides 4 and 5. At 0 or below none shows, and above 5
    // all five do.
    for (int k = 1; k <= kRatingSteps; ++k) panel->find(image + std::to_string(k))->setVisible(k <= rating);
  }
}

// Works out both prices for the selected stars and the book's discount. They are kept as well as
// shown, because OnButtonReCall tests the balance against them, so this must follow each change of
// m_selected.
void CCPetReCallLayer::OnUpdatePrice() {
  const int discount = CCGlobalPetMap::GetInstance()->getDiscount();
  m_petCoins = recallPetCoins(strive(m_selected), discount);
  m_diamonds = recallDiamonds(strive(m_selected), discount);
  m_body->find<Label>("Label_xiaohaojinglingbi")->setText(std::to_string(m_petCoins));
  m_body->find<Label>("Label_xiaohaozuanshi")->setText(std::to_string(m_diamonds));
}

void CCPetReCallLayer::OnUpdatePetCoin() {
  m_body->find<Label>("Label_wodejinglingbi")->setText(std::to_string(profile().nBlackCoin));
}

void CCPetReCallLayer::OnCheckPet(Widget* option) {
  const int star = option->getTag();
  // Leaves a tap on the selected option alone, and keeps the star within the options, as it serves
  // as an index from here on.
  if (star == m_selected || star < 1 || star > std::ssize(m_options)) return;
  // The old mark goes off while m_selected still names the old option: 4 stars are at index 3.
  m_options[m_selected - 1]->find("Image_choose")->setVisible(false);
  option->find("Image_choose")->setVisible(true);
  m_selected = star;
  m_stars->setNum(static_cast<unsigned>(star));
  OnUpdatePrice();
}

// Clears both boxes and then sets the tapped one, so exactly one is selected afterwards, even when
// the tap fell on the box that was already on.
void CCPetReCallLayer::OnCheckBoxClick(CheckBox* box, CheckBoxEvent) {
  m_byPetCoins->setSelectedState(false);
  m_byDiamonds->setSelectedState(false);
  box->setSelectedState(true);
}

// Tests only the balance of the chosen currency, then sends the pet, the stars and the currency.
// The popup stays open, so the player can recall again.
void CCPetReCallLayer::OnButtonReCall() {
  const bool byPetCoins = m_byPetCoins->getSelectedState();
  if (byPetCoins && profile().nBlackCoin < m_petCoins) return (void)showMessage("NO_BlackCoin");
  if (!byPetCoins && profile().nRMBCoin < m_diamonds) return (void)showMessage("no_RMBCoin");
  pro_handbook::CPetReCall request;
  request.set_pet_id(m_petId);
  request.set_star(m_selected);
  request.set_consume_mode(byPetCoins ? kRecallWithPetCoins : kRecallWithDiamonds);
  GAME_SEND(game_cmd::CPetReCall, &request, true);
}

void CCPetReCallLayer::OnSPetReCall(const char* data, int len) {
  const auto reply = parseReply<pro_handbook::SPetReCall>(data, len);
  // A reply that can't be parsed counts as a refusal, and neither balance changes.
  if (!reply || reply->result() != kReplyAccepted) return (void)showMessage("recall_failed");
  // The currency and the amount come from the reply and not from the boxes or stored prices, which
  // may have changed since the request was sent.
  if (reply->consume_mode() == kRecallWithPetCoins) {
    profile().nBlackCoin -= reply->consume();
    OnUpdatePetCoin();
  } else {
    profile().nRMBCoin -= reply->consume();
  }
  RewardAlert::initWithData({{reward_type_pet, m_petId, strive(m_selected)}});
}
