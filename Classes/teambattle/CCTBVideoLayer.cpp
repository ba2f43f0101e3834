/*
 * Lays out the recorded fights as rows of a scroll view and replays one when its button is tapped.
 * The layer's constructor turns each record round where needed so that camp 1 stands on the left,
 * and moves the fighters into the row. The row therefore remembers whether its sides were swapped,
 * and the button's handler undoes the swap before it builds the battle. Closing goes through the
 * map, which holds the pointer to the list.
 */
#include "teambattle/CCTBVideoLayer.h"

#include <algorithm>
#include <span>

#include "battle_view/BattleEntrance.h"
#include "data/PetConfig.h"
#include "data/PetManager.h"
#include "data/TeamBattleRules.h"
#include "engine/ui/Widgets.h"
#include "shell/Hub.h"
#include "teambattle/CCTeamBattleLayer.h"
#include "ui/Window.h"
#include "ui/icons/IconParts.h"
#include "ui/icons/PetIconPK.h"

using namespace engine;

namespace {

constexpr Vec2 kMapMargin{120, 0};

constexpr int kRowsInView = 3;
/// A row has room for five fighters a side; a longer team from a server shows its first five.
constexpr std::size_t kShownFighters = 5;
constexpr Color kNameColor{97, 50, 10};

// Frames stand 45 points apart: a team starting at -230 fills -230, -185, -140, -95 and -50. The
// minimum matters, as `first` must not ask for more fighters than the team has.
void addTeam(Widget* row, const std::vector<TowerPetC>& team, float firstX) {
  float x = firstX;
  for (const TowerPetC& pet : std::span(team).first(std::min(team.size(), kShownFighters))) {
    ImageView* frame = ImageView::create("gonggong/chongwushiyong2.png");
    frame->setPosition({x, -14});
    frame->setScale(0.5f);
    const PetConfig* config = PetManager::getInstence()->getPetConfig(pet.uu_id);
    PetIconPK* icon = PetIconPK::create();
    // A fighter with no entry in the configuration still gets its frame, with icon 0.
    icon->setData(config ? config->icon_id : 0, pet.advance, pet.star, -1, -1);
    frame->addChild(icon);
    row->addChild(frame);
    x += 45;
  }
}

Label* addName(Widget* row, const std::string& name, Vec2 at) {
  Label* label = Label::create(name, 22);
  label->setScale(0.9f);
  label->setColor(kNameColor);
  label->setPosition(at);
  row->addChild(label);
  return label;
}

}  // namespace

CCTBVideoLayer::CCTBVideoLayer(std::vector<TBVideoInfo> records) {
  CCTeamBattleLayer* map = CCTeamBattleLayer::running();
  Widget* root = addLayout(this, "tuanzhanUi_jilu.json");
  // The map stands 120 to the left, and its pop-ups with it.
  root->setPosition(canvasOrigin() + kMapMargin);
  Widget* body = root->child("Image_bg");
  // Bound to the map rather than to this layer, so that the map also clears its pointer. With no
  // map open the button does nothing.
  if (map) body->find("Button_close")->onTap(map, &CCTeamBattleLayer::OnButtonVideoClose);

  auto* list = body->find<ScrollView>("ScrollView_27");
  list->setBounceEnabled(true);
  const int n = static_cast<int>(records.size());
  const Size view = list->getSize();
  const float rowHeight = view.height / kRowsInView;
  // Rows are placed from the top down, with y growing upwards. In a view 300 high a row takes 100:
  // five rows give a top of 500 and centres from 450 down to 50, while two rows hang from 300, at
  // 250 and 150.
  const float top = n > kRowsInView ? n * rowHeight : view.height;
  for (int i = 0; i < n; ++i) {
    TBVideoInfo& fight = records[i];
    CCTBVideoImage* row = nullptr;
    // Camp 1 is always on the left, and the mark always points at the winner.
    if (fight.attack_camp == teambattle::kWhite) {
      // The result passes through unchanged here, so the attacker's win, the defender's win and
      // the draw must keep the same numbers as `kLeftWon`, `kRightWon` and `kDraw`.
      row = CCTBVideoImage::create(std::move(fight.attack_pet_data), std::move(fight.defend_pet_data), fight.seed,
                                   fight.attack_player_name, fight.defend_player_name, fight.result, false);
    } else {
      const int mark = fight.result == teambattle::kAttackerWon   ? CCTBVideoImage::kRightWon
                       : fight.result == teambattle::kDefenderWon ? CCTBVideoImage::kLeftWon
                                                                  : CCTBVideoImage::kDraw;
      row = CCTBVideoImage::create(std::move(fight.defend_pet_data), std::move(fight.attack_pet_data), fight.seed,
                                   fight.defend_player_name, fight.attack_player_name, mark, true);
    }
    row->setPosition({view.width / 2, top - rowHeight / 2 - i * rowHeight});
    list->addChild(row);
  }
  list->setInnerContainerSize({view.width, n * rowHeight});
  list->jumpToTop();
}

CCTBVideoImage::CCTBVideoImage(std::vector<TowerPetC> left, std::vector<TowerPetC> right, int seed, const std::string& leftName,
                               const std::string& rightName, int mark, bool swapped)
    : m_leftPets(std::move(left)), m_rightPets(std::move(right)), m_seed(seed), m_swapped(swapped) {
  loadTexture("tuanzhan/zdjlui_di.png");
  // The right name stands nearer the row's end than the left one, so its box is narrower.
  keepInside(addName(this, leftName, {-154, 35}), {200, 26});
  keepInside(addName(this, rightName, {207, 35}), {150, 26});
  // Read from the members, since the constructor's parameters have already been moved from.
  addTeam(this, m_leftPets, -230);
  addTeam(this, m_rightPets, 48);

  Button* play = Button::create("tuanzhan/zdjlui_anniu1.png", "tuanzhan/zdjlui_anniu2.png", "tuanzhan/zdjlui_anniu1.png");
  play->setName("Button_video");
  play->setPosition({0, 35});
  play->setTouchEnabled(true);
  play->onTap(this, &CCTBVideoImage::OnButtonVideo);
  addChild(play);

  const char* picture = mark == kDraw ? "tuanzhan/tdzzui_pingju.png" : "tuanzhan/tdzzui_shengli.png";
  const Vec2 at = mark == kLeftWon ? Vec2{-141, -18} : mark == kRightWon ? Vec2{139, -18} : Vec2{-1, -18};
  if (mark == kDraw || mark == kLeftWon || mark == kRightWon) {
    ImageView* result = ImageView::create(picture);
    result->setName("Image_result");
    result->setPosition(at);
    addChild(result);
  }
}

void CCTBVideoImage::OnButtonVideo() {
  if (battleUnderway()) return;
  // The battle needs attacker and defender, not left and right. For a camp 2 attacker the row was
  // swapped, so the attackers are the right-hand team.
  const auto& attackers = m_swapped ? m_rightPets : m_leftPets;
  const auto& defenders = m_swapped ? m_leftPets : m_rightPets;
  Battle* battle = battles::woundedReplay(m_seed, attackers, defenders);
  // Nothing is hidden until the battle has been entered, so a refusal leaves the map and this list
  // as they were.
  if (!enterBattle(battle)) return;
  battle->setTouchEnabled(true);
  RemoveMainLayer();
  if (CCTeamBattleLayer* map = CCTeamBattleLayer::running()) map->setVisible(false);
}
