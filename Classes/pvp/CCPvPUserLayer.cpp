/*
 * Draws the arena's cards and the window with a player's details. A card is made in two steps: the
 * constructor picks the background, then SetInfo stores the entry and builds one of three
 * contents, for a ranking row, the player's own card or an opponent. Only the opponent's card has
 * the challenge button, which checks the arena points, draws a seed, leaves it with the arena
 * screen and sends it with the request. The details window copies what it needs from the entry
 * into its widgets and keeps no record.
 */
#include "pvp/CCPvPUserLayer.h"

#include <fmt/core.h>
#include "Public/PicturePaths.h"
#include "Public/TimeText.h"
#include "Public/view/ViewHelpers.h"
#include "battle_view/BattleEntrance.h"
#include "data/ArenaRules.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/PetManager.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pvp.pb.h"
#include "pvp/CCPvPLayer.h"
#include "ui/UIDialogLayer.h"

#include "ui/icons/IconParts.h"
#include "ui/icons/PetIconPK.h"

using namespace engine;

namespace {

constexpr Color kYellow{241, 244, 0};
constexpr Color kGold{255, 202, 42};
constexpr int kDefenceSlots = 5;

// The default anchor centres the text on its position. Callers pass {0, 0} to place its lower left
// corner there instead.
Label* addText(Node* card, std::string text, float size, Vec2 at, Color color = {255, 255, 255}, Vec2 anchor = {0.5f, 0.5f}) {
  Label* label = Label::create(std::move(text), size);
  label->setColor(color);
  label->setAnchorPoint(anchor);
  return addAt(card, label, at);
}

Label* addNumber(Node* card, int value, float size, Vec2 at, Color color = {255, 255, 255}) {
  return addText(card, std::to_string(value), size, at, color);
}

}  // namespace

// The player's own card has its own background in both lists. Of the others, only a challenge card
// outside the top fifty gets the plain first one.
CCPvPUserLayer::CCPvPUserLayer(bool isPKList, int playerId, bool topFifty) : m_isPKList(isPKList) {
  if (playerId == profile().nUserId)
    loadTexture("pvp/JJCUI_diban3.png");
  else
    loadTexture(!isPKList || topFifty ? "pvp/JJCUI_diban2.png" : "pvp/JJCUI_diban1.png");
}

// Adds the widgets without removing earlier ones, so a card takes it once; a refreshed list makes
// new cards.
void CCPvPUserLayer::SetInfo(tagPVPUserInfo info, bool isNewBest) {
  m_userInfo = std::move(info);
  m_isNewBest = isNewBest;
  if (!m_isPKList) return InitRankUI();
  // The id decides here, so the constructor must have been given the same id, or background and
  // contents would disagree.
  m_userInfo.player_id == profile().nUserId ? InitMeUI() : InitPKUserUI();
}

// The head, name, level and power that the player's own card and an opponent's share.
void CCPvPUserLayer::InitCardHead() {
  addAt(this, GetUserHead(m_userInfo.icon), {0, 32});
  addPicture(this, "pvp/JJCUI_xiaobiaoti.png", {-45, 0});
  keepInside(addText(this, m_userInfo.name, 14, {0, 89}), {120, 20});
  addText(this, fmt::format("LV:{}", m_userInfo.level), 16, {-47, 1});
  addText(this, lang("combat"), 14, {-25, -25}, kYellow);
  addNumber(this, m_userInfo.fight_power, 14, {23, -25}, kYellow);
  addPicture(this, "pvp/JJCUI_xiaoheidi.png", {0, -60});
}

void CCPvPUserLayer::InitMeUI() {
  InitCardHead();
  addText(this, lang("rank_sweep"), 16, {-32, -53}, kYellow, {0, 0});
  addNumber(this, m_userInfo.awarding, 14, {10, -60});
  addPicture(this, "gonggong/dianquan.png", {-31, -62})->setScale(0.5f);
  addText(this, lang("rank_high"), 14, {-42, -89}, {255, 255, 255}, {0, 0});
  addNumber(this, m_userInfo.best_rank, 14, {0, -96});
  addText(this, lang("rank_X", m_userInfo.rank), 14, {-40, 96}, kGold, {0, 0});
}

void CCPvPUserLayer::InitPKUserUI() {
  InitCardHead();
  // Title, amount and icon switch together: an opponent ranked above the player's best shows the
  // diamonds, any other the regular award.
  addText(this, lang(m_isNewBest ? "rank_sweep1" : "rank_sweep"), 16, {-32, -53}, kYellow, {0, 0});
  addNumber(this, m_isNewBest ? m_userInfo.diamond : m_userInfo.awarding, 14, {10, -60}, kYellow);
  addPicture(this, m_isNewBest ? "gonggong/UI_DiamondIcon.png" : "gonggong/dianquan.png", {-31, -62})->setScale(0.5f);
  addText(this, lang("rank_X", m_userInfo.rank), 14, {-40, 96}, kGold, {0, 0});
  if (m_isNewBest) addPicture(this, "pvp/JJCUI_kulou.png", {-59, 85});

  // Below the reward strip, which it would otherwise cover.
  Button* challenge = addAt(this, Button::create("fanyi/PVP/JJCUI_anniu3.png", "fanyi/PVP/JJCUI_anniu4.png"), {0, -95});
  challenge->setName("Button_PK");
  challenge->setTouchEnabled(true);
  challenge->onTap(this, &CCPvPUserLayer::OnButtonPK);
}

// Draws its own head instead of calling InitCardHead, because the power line and the dark strip
// sit lower here, which leaves room for the larger title between them.
void CCPvPUserLayer::InitRankUI() {
  addAt(this, GetUserHead(m_userInfo.icon), {0, 32});
  addPicture(this, "pvp/JJCUI_xiaobiaoti.png", {-45, 0});
  keepInside(addText(this, m_userInfo.name, 14, {0, 89}), {120, 20});
  addText(this, fmt::format("LV:{}", m_userInfo.level), 16, {-47, 1});
  addText(this, lang("combat"), 16, {-29, -31}, kYellow);
  // Anchored at its left edge, so a long number grows to the right and does not run into the word
  // before it.
  addText(this, std::to_string(m_userInfo.fight_power), 16, {2, -31}, kYellow, {0, 0.5f});
  addPicture(this, "pvp/JJCUI_xiaoheidi.png", {0, -85});
  addText(this, lang(m_isNewBest ? "rank_sweep1" : "rank_sweep"), 18, {0, -60});
  addNumber(this, m_isNewBest ? m_userInfo.diamond : m_userInfo.awarding, 14, {10, -84});
  addPicture(this, m_isNewBest ? "gonggong/UI_DiamondIcon.png" : "gonggong/dianquan.png", {-31, -83})->setScale(0.5f);
  addText(this, lang("rank_X", m_userInfo.rank), 14, {-43, 96}, kGold, {0, 0});
}

void CCPvPUserLayer::OnButtonPK() {
  // Points equal to the price are enough. The test comes first, so a refused challenge neither
  // draws a seed nor sends anything.
  if (profile().nPvpTL < arena::kChallengePrice) {
    showMessage("no_PVPTL");
    return;
  }
  CCPvPLayer* arenaScreen = CCPvPLayer::running();
  if (!arenaScreen) return;
  // The generator is seeded with the time on every challenge: two in one second draw the same seed.
  srand48(static_cast<long>(getNowTime()));
  // lrand48 yields 0 to 2147483647, which fits a 32-bit int. The same value goes to the arena
  // screen and into the request, so both sides hold one seed for the fight.
  arenaScreen->m_seed = static_cast<int>(lrand48());

  pro_pvp::CDefendPK request;
  request.set_player_id(m_userInfo.player_id);
  request.set_seed(arenaScreen->m_seed);
  // The opponent's team is already in the entry, so it is passed on before the request leaves.
  readArenaFightAhead(m_userInfo.pets);
  GAME_SEND(game_cmd::CDefendPK, &request, true);
}

CCUserInfoLayer::CCUserInfoLayer(const tagPVPUserInfo& info) {
  // Matches the 120 that addArenaLayout adds to the layout; changing one without the other moves
  // the window sideways.
  setPositionX(-120);
  Widget* body = addArenaLayout(this, "pvpUi_5.json")->child("Image_1");
  body->find<ImageView>("Image_touxiang")->loadTexture(GetRoleIconPath(info.icon));
  body->find<Label>("Label_name")->setText(info.name);
  body->find<Label>("Label_PNum")->setText(std::to_string(info.rank));
  body->find<Label>("Label_lv_Num")->setText(std::to_string(info.level));
  body->find<Label>("Label_ZNum")->setText(std::to_string(info.fight_power));

  // The layout has five places; a longer team from the server shows its first five.
  for (int k = 1; k <= kDefenceSlots; ++k) {
    Widget* slot = body->find("Image_PET" + std::to_string(k));
    // Places are named from 1 and pets counted from 0. With three pets, places 1 to 3 show pets 0
    // to 2, and 4 and 5 are hidden and skipped, so info.pets is not read past its end.
    slot->setVisible(k <= std::ssize(info.pets));
    if (!slot->isVisible()) continue;
    const PetData& pet = info.pets[k - 1];
    const PetConfig* config = PetManager::getInstence()->getPetConfig(pet.uu_id);
    PetIconPK* icon = PetIconPK::create();
    // A pet without a configuration still gets an icon, with icon id 0 and the form flag off.
    icon->setData(config ? config->icon_id : 0, pet.advance, pet.star, config && config->form != 0, pet.level);
    slot->addChild(icon);
  }
}

// Claims each touch it is offered, so that the matching end reaches ccTouchEnded, which closes the
// window wherever the finger lifts.
bool CCUserInfoLayer::ccTouchBegan(const Touch&) { return true; }

void CCUserInfoLayer::ccTouchEnded(const Touch&) { removeFromParent(); }
