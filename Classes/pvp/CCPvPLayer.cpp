/*
 * Runs the arena window: its tabs, card list, arena points and the doors to other screens. The two
 * Send methods only ask for a list; the cards are built when SetInfoPK or SetInfoRank is called,
 * so m_userList must be filled before that. Each card's tag is its index in m_userList, which is
 * how a tap finds its entry again. Which tab is active is not stored apart: the visibility of the
 * challenge tab is that state, and refreshes and tab changes read it.
 */
#include "pvp/CCPvPLayer.h"

#include "activity/LuaLayer.h"
#include "battle_view/BattleEntrance.h"
#include "data/ArenaRules.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/GlodalPVP.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/player.pb.h"
#include "pvp/CCPvPHistoryLayer.h"
#include "pvp/CCPvPUserLayer.h"
#include "shell/Feature.h"
#include "shell/Hub.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"
#include "ui/Window.h"

using namespace engine;

namespace {

constexpr float kArenaShift = 120;
constexpr int kCardWidth = 150;
constexpr int kChallengeTabTag = 11;
constexpr int kRankingTabTag = 12;
constexpr int kArenaShopId = 2;
/// More cards than this do not fit the view, and the arrows say so.
constexpr int kCardsInView = 5;

// The price depends on which purchase it is, counted from 1, so callers pass the number already
// bought plus one.
int arenaPointPrice(int purchase) { return Config::getInstence()->getConsumeByType(kConsumeArenaAttempt, purchase); }

int purchasesAllowed() {
  const VIPConfig* vip = Config::getInstence()->getVipCfg(profile().nVIP);
  // A VIP level without a configuration allows no purchases.
  return vip ? vip->buy_arena_times : 0;
}

}  // namespace

Widget* addArenaLayout(Node* window, std::string_view file) {
  Widget* root = addLayout(window, file);
  // Cancels the shift of the window's layer: the layer stands at -120 and the layout at +120
  // within it, so the picture lands on the canvas origin.
  root->setPosition(canvasOrigin() + Vec2{kArenaShift, 0});
  return root;
}

CCPvPLayer* CCPvPLayer::running() { return findWindow<CCPvPLayer>(kTag); }

CCPvPLayer::CCPvPLayer(int bestRank, int rank) : m_historyRank(bestRank), m_rank(rank) {
  setPositionX(-kArenaShift);
  Widget* body = addArenaLayout(this, "pvpUi_1.json")->child("Image_diban");
  bindButtons(body);

  m_pointsBar = body->find<LoadingBar>("ProgressBar_tili");
  m_points = body->find<Label>("Label_Num1");
  m_maxPoints = body->find<Label>("Label_Num2");
  m_leftArrow = body->find("Image_zuo");
  m_rightArrow = body->find("Image_you");
  m_leftShade = body->find("Image_zhezhao_0");
  m_rightShade = body->find("Image_zhezhao");
  m_leftArrow->setVisible(false);
  m_leftShade->setVisible(false);
  OnUpdateTL();

  m_challengeTab = body->find("Image_putong");
  m_rankingTab = body->find("Image_guanjun");
  m_challengeTab->setTag(kChallengeTabTag);
  m_rankingTab->setTag(kRankingTabTag);
  // Exactly one tab may be visible, since isShowingChallenges looks at the challenge tab alone.
  // The window starts on the challenges.
  m_rankingTab->setVisible(false);
  // A hidden tab still takes touches: the one that is not showing is touched to show it.
  for (Widget* tab : {m_challengeTab, m_rankingTab}) {
    tab->setTouchEnabled(true);
    tab->onTap(this, &CCPvPLayer::OnClickSele);
  }

  m_list = body->find<ScrollView>("ScrollView_21");
  m_list->setTouchEnabled(true);
  m_list->setBounceEnabled(true);
  m_list->addEventListener(this, &CCPvPLayer::OnScrollViewEvent);
  // Kept from the layout, cut to whole units, and used for the container's height at every refill.
  m_listHeight = static_cast<int>(m_list->getSize().height);
}

void CCPvPLayer::bindButtons(Widget* body) {
  body->find("Button_guanbi")->onTap(this, &CCPvPLayer::OnButtonExit);
  body->find("Button_zhandoujilu")->onTap(this, &CCPvPLayer::OnButtonHistory);
  body->find("Button_shangdian")->onTap(this, &CCPvPLayer::OnButtonShop);
  body->find("Button_duiwutiaozheng")->onTap(this, &CCPvPLayer::OnButtonTeam);
  body->find("Button_goumai")->onTap(this, &CCPvPLayer::OnButtonTL);
  body->find("Button_9")->onTap(this, &CCPvPLayer::OnButtonOpenPetPvp);
}

// Replaces all cards with those of m_userList. The flag chooses the kind of card and must match
// the list that m_userList holds, because the entries themselves do not tell.
void CCPvPLayer::fillCards(bool challenges) {
  m_list->removeAllChildren();
  const int height = static_cast<int>(m_listHeight);
  for (int n = 0; n < std::ssize(m_userList); ++n) {
    const tagPVPUserInfo& entry = m_userList[n];
    // Rank 50 still counts as top fifty and 51 does not; in the ranking the flag is set for every
    // card.
    CCPvPUserLayer* card = CCPvPUserLayer::create(challenges, entry.player_id, !challenges || entry.rank <= 50);
    card->setTag(n);
    card->setTouchEnabled(true);
    // Positions are card centres: 75, 225, 375 and so on, which leaves no gap between cards 150
    // wide.
    card->setPosition({kCardWidth / 2.0f + kCardWidth * n, static_cast<float>(height - height / 2)});
    // A smaller rank is better. With a best rank of 100, an opponent at 80 would be a new best,
    // and one at 100 would not.
    card->SetInfo(entry, entry.rank < m_historyRank);
    // Among the challenges the player's own card opens no details; in the ranking it does.
    if (!challenges || entry.player_id != profile().nUserId) card->onTap(this, &CCPvPLayer::OnClickCell);
    m_list->addChild(card);
  }
  m_list->setInnerContainerSize({static_cast<float>(kCardWidth * std::ssize(m_userList)), m_listHeight});
  m_list->jumpToLeft();
  // A jump reports no scrolling: the arrows show the new list as a scroll to its left end would, not the old list's end.
  OnScrollViewEvent(m_list, ScrollEvent::Scrolling);
  // Has to follow the Scrolling call, which sets both arrows. With six cards both appear and this
  // hides the left one; with five both are already hidden.
  OnScrollViewEvent(m_list, ScrollEvent::ScrollToLeft);
}

void CCPvPLayer::SetInfoPK() { fillCards(true); }
void CCPvPLayer::SetInfoRank() { fillCards(false); }
void CCPvPLayer::SendInfoPK() { GAME_SEND(game_cmd::CGetDefendList, nullptr, true); }
void CCPvPLayer::SendInfoRank() { GAME_SEND(game_cmd::CGetRichList, nullptr, true); }
bool CCPvPLayer::isShowingChallenges() const { return m_challengeTab->isVisible(); }
void CCPvPLayer::SendUpdate() { isShowingChallenges() ? SendInfoPK() : SendInfoRank(); }

// The best rank only moves towards 1. From a best of 40, rank 35 makes it 35, and a later fall to
// 60 leaves it there.
void CCPvPLayer::SetRank(int rank) {
  m_rank = rank;
  if (rank < m_historyRank) m_historyRank = rank;
}

void CCPvPLayer::OnClickSele(Widget* sender) {
  const bool toChallenges = sender->getTag() == kChallengeTabTag;
  // A touch on the tab already showing sends nothing. Otherwise the tabs swap at once, while the
  // cards stay until the list is filled again.
  if (toChallenges == isShowingChallenges()) return;
  m_challengeTab->setVisible(toChallenges);
  m_rankingTab->setVisible(!toChallenges);
  toChallenges ? SendInfoPK() : SendInfoRank();
}

void CCPvPLayer::OnClickCell(Widget* sender) {
  const int index = sender->getTag();
  // m_userList is public and can be replaced while older cards still stand, so a card's tag may
  // lie beyond its end.
  if (index < 0 || index >= std::ssize(m_userList)) return;
  if (CCUserInfoLayer* details = CCUserInfoLayer::create(m_userList[index]))
    runningScene()->addChild(details, CCUserInfoLayer::kZOrder);
}

// Scrolling shows both arrows if there are more than five cards, and reaching or bouncing at an
// end hides the arrow on that side. The shades follow their arrows.
void CCPvPLayer::OnScrollViewEvent(ScrollView*, ScrollEvent event) {
  switch (event) {
    case ScrollEvent::Scrolling:
      m_leftArrow->setVisible(std::ssize(m_userList) > kCardsInView);
      m_rightArrow->setVisible(std::ssize(m_userList) > kCardsInView);
      m_leftShade->setVisible(m_leftArrow->isVisible());
      m_rightShade->setVisible(m_rightArrow->isVisible());
      return;
    case ScrollEvent::ScrollToLeft:
    case ScrollEvent::BounceLeft:
      m_leftArrow->setVisible(false);
      m_leftShade->setVisible(false);
      return;
    case ScrollEvent::ScrollToRight:
    case ScrollEvent::BounceRight:
      m_rightArrow->setVisible(false);
      m_rightShade->setVisible(false);
      return;
    default: return;
  }
}

void CCPvPLayer::OnButtonHistory() {
  // History that is already complete opens without a request; otherwise only the request goes out
  // here, and OnOpenHistory is left to a later call.
  if (CGlodalPVP::GetInstance()->isSetAllData()) return OnOpenHistory();
  GAME_SEND(game_cmd::CGetHistory, nullptr, true);
}

void CCPvPLayer::OnOpenHistory() {
  // The weak pointer is null when no history window exists, so a second call while one is open
  // adds no second window.
  if (m_historyLayer) return;
  CCPvPHistoryLayer* history = CCPvPHistoryLayer::create();
  m_historyLayer = history;
  addChild(history);
}

void CCPvPLayer::OnCloseHistory() {
  if (CCPvPHistoryLayer* history = m_historyLayer) history->removeFromParent();
  m_historyLayer = nullptr;
}

void CCPvPLayer::OnButtonShop() { openFeature(Feature::Shops, kArenaShopId); }
void CCPvPLayer::OnButtonTeam() { openFeature(Feature::Team); }

void CCPvPLayer::OnButtonExit() {
  // The scene owns this screen, so nothing after the removal may touch a member.
  removeFromParent();
  openFeature(Feature::PvpMenu);
}

void CCPvPLayer::OnButtonOpenPetPvp() {
  removeFromParent();
  // A fight in compatibility mode builds the town again without touches under this screen; the cup's script may open
  // nothing over it.
  SetMainLayerEnabled(true);
  LuaLayer::getInstence()->OpenPetPvp();
}

void CCPvPLayer::OnUpdateTL() {
  const auto& player = profile();
  m_points->setText(std::to_string(player.nPvpTL));
  m_maxPoints->setText(std::to_string(player.nPvpMaxTL));
  m_pointsBar->setPercent(static_cast<float>(arena::pointsPercent(player.nPvpTL, player.nPvpMaxTL)));
}

void CCPvPLayer::OnButtonTL() {
  const int bought = profile().nPVPBuyTimes;
  if (bought >= purchasesAllowed()) {
    showMessage("buy_times_over");
    return;
  }
  // Shows the price of the next purchase: with two bought, that of the third. OnBuyTL receives the
  // answer.
  UIDialogLayer::initDialog(this, &CCPvPLayer::OnBuyTL, lang("title"), lang("buy_PVP_TL", arenaPointPrice(bought + 1)),
                            MB_TWO_BUTTONS);
}

void CCPvPLayer::OnBuyTL(int button) {
  if (button != kDialogConfirm) return;
  // Count and price are read afresh, as the profile may have changed while the dialog was open.
  // Coins equal to the price are enough. The request carries the purchases made so far, not the
  // number of the new one.
  const int bought = profile().nPVPBuyTimes;
  if (profile().nRMBCoin < arenaPointPrice(bought + 1)) return VIPAndDiamondAlert::show(false);
  pro_player::CBuyArenaPoint request;
  request.set_buy_times(bought);
  GAME_SEND(game_cmd::CBuyArenaPoint, &request, true);
}

int CCPvPLayer::GetDiamond(int bestRank, int rank) { return arena::diamondsForClimb(bestRank, rank); }
int CCPvPLayer::GetAwarding(int rank) { return arena::rewardOfRank(rank); }

void CCPvPLayer::OnReturnFromBattle(EnumPKStart kind) {
  if (kind != PKSTART_ARENA) return;
  OnUpdateTL();
  const Battle* battle = battleUnderway();
  // After a lost fight the list is kept as it is. Any other result, or no battle at hand, asks
  // again for the showing tab.
  if (!battle || battle->result() != kBattleLost) SendUpdate();
}
