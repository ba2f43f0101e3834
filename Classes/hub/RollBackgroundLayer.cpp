/*
 * Builds the town's nodes and ties each control to the screen that it opens. `init` loads the
 * layout, sets the buildings on the wheel, takes the fixed panel out of the layout, binds its
 * buttons and ends with a refresh. One table describes the buildings, and both the reading ahead
 * and the construction walk through it, which keeps the two in step. Taps pass one shared check
 * before they reach an entrance. Other screens reach the town through the events registered in the
 * constructor, and frame updates start on entering and stop on leaving.
 */
#include "hub/RollBackgroundLayer.h"

#include <ctime>

#include "activity/LuaLayer.h"
#include "data/Config.h"
#include "data/TimeSyn.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/core/Log.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "hub/FastButtonLayer.h"
#include "shell/BackKeyLayer.h"
#include "ui/AnimateButton.h"
#include "ui/QorEventCenter.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

using Town = RollBackgroundLayer;

constexpr int kOnTop = 100;
// Written in the table for a false `standsOnGround`: the building then hangs on the wheel itself
// instead of on its ground.
constexpr bool kAfloat = false;

int constant(std::string_view key) { return Config::getInstence()->getConstDataInt(key); }

// The position is in the parent's space: an offset when the parent is a button, a place on the
// panel when it is the panel.
Armature* addEffect(Node* parent, std::string_view name, Vec2 position) {
  Armature* effect = Armature::load(name);
  effect->setPosition(position);
  effect->playByIndex(0);
  parent->addChild(effect, kOnTop);
  return effect;
}

/// The layout hangs each plot on a spoke of the wheel, with its anchor where the building's foot goes.
void standOn(const Widget* plot, Node* building) {
  // The plot's position counts from its spoke, so the spoke's transform carries it one level up.
  // With an unturned, unscaled spoke whose origin is at (200, 100), a plot at (0, 300) puts the
  // building at (200, 400). The building then leans as the spoke does.
  const Node* spoke = plot->getParent();
  if (!spoke) return;
  building->setPosition(spoke->toParent().apply(plot->getPosition()));
  building->setRotation(spoke->getRotation());
}

constexpr const char* kNamePlate = "hub/name_plate.png";
constexpr const char* kBuildingFolder = "JZ";
/// Where `Armature::load` finds an armature by default.
constexpr const char* kEffectFolder = "animation";
// Reading ahead and loading share these names, so that the file prepared is the one loaded later.
constexpr const char* kGrowthBuilding = "JZ_cwqhua";
constexpr const char* kWindmill = "JZ_fengche";
constexpr const char* kSideButtonHighlight = "TX_yingdao";
constexpr const char* kOfferSparkle = "TX_chongzhi";

/// Where an armature's file lies: "FOLDER/NAME/NAME.ExportJson".
std::string armatureFile(std::string_view folder, std::string_view name) {
  const std::string step = '/' + std::string(name);
  return std::string(folder) + step + step + ".ExportJson";
}

/// 5 January 2016, local time.
std::time_t endOfSnow() {
  std::tm day{};
  // `tm` counts years from 1900, which gives 116 here, and the month left at 0 is January.
  day.tm_year = 2016 - 1900;
  day.tm_mday = 5;
  // A negative value has `mktime` find out whether summer time applies.
  day.tm_isdst = -1;
  return std::mktime(&day);
}

}  // namespace

RollBackgroundLayer::RollBackgroundLayer() {
  QorEventCenter* events = QorEventCenter::getInstence();
  events->registerQorEvent(EVENT_NEW_CONTENT, this, &Town::updateTop);
  events->registerQorEvent(EVENT_ICON_CHANGED, this, &Town::updateRoleIcon);
  events->registerQorEvent(EVENT_TASK_GOTO_TOWER, this, &Town::OpenTower);
  events->registerQorEvent(EVENT_TASK_GOTO_PAVILION, this, &Town::OpenPavileon);
  events->registerQorEvent(EVENT_ENTER_FOREGROUND, this, &Town::returnFromBackground);
}

bool RollBackgroundLayer::init() {
  addChild(BackKeyLayer::create(), BackKeyLayer::kZOrder);
  m_mainUI = addLayout(this, "mainUI.json");
  log("load mainUI json");
  m_fastLayer = FastButtonLayer::create();
  addChild(m_fastLayer);
  buildTown();

  // The town is centred, but this panel keeps to the screen's top left corner.
  m_topPanel = m_mainUI->child("MainUI_Panel");
  addChild(m_topPanel);
  // On a screen 80 points taller than the canvas, the panel moves up by 80.
  m_topPanel->setPositionY(visibleSize().height - kCanvasSize.height);
  buildTopBar();
  buildSideButtons();
  addChannelButtons();
  if (TimeSyn::getInstence()->getNowServerTime() < endOfSnow()) startSnow();
  // Comes last, since a refresh works on the nodes made above.
  updateTop();
  return true;
}

// Refreshes again after `init`, because the stores may have changed between building the town and
// entering it.
void RollBackgroundLayer::onEnter() {
  TouchGroup::onEnter();
  updateTop();
  scheduleUpdate();
  LuaLayer::getInstence()->callLua("EnterMain");
}

void RollBackgroundLayer::onExit() {
  TouchGroup::onExit();
  unscheduleUpdate();
}

// The quick menu is a layer with touches of its own, so it is switched separately. It exists only
// once `init` has run.
void RollBackgroundLayer::setEnabled(bool enabled) {
  setTouchEnabled(enabled);
  m_fastLayer->setTouchEnabled(enabled);
}

// The last two columns may be left out: a building stands on the ground and is not kept unless its
// row says otherwise. A row that names a member to keep must therefore spell out the flag before
// it.
const RollBackgroundLayer::Building RollBackgroundLayer::kBuildings[] = {
    {kGrowthBuilding, "Panel_cwqh", &Town::qianghuaBtnTouch},
    {"JZ_youxiang", "Panel_yx", &Town::mailBtnTouch, true, &Town::m_mailBuilding},
    {"JZ_jiangli", "Panel_kbs", &Town::qiandaolibaoTouch, kAfloat, &Town::m_rewardBuilding},
    {"JZ_huahuayoulun", "Panel_hhyl", &Town::youlunTouch, kAfloat},
    {"JZ_shangdian", "Panel_sd", &Town::shopTouch},
    {"JZ_maoxian", "Panel_mx", &Town::craftBtnTouch},
    {"JZ_niudanji", "Panel_ndj", &Town::niudanTouch},
    {"JZ_gonghui", "Panel_gh", &Town::gonhuiTouch},
    {"JZ_siyang", "Panel_zbqh", &Town::zhuangbeiqianghuaTouch},
    {"JZ_jingjichang", "Panel_jjc", &Town::arenaBtnTouch},
    {"JZ_cwshd_ddh", "Panel_cwsd", &Town::heishiTouch},
    {"JZ_belqunta", "Panel_bqt", &Town::belquntaTouch},
    {"JZ_shenshe", "Panel_qf", &Town::qifuTouch, true, &Town::m_prayerBuilding},
    {"JZ_yiji", "Panel_mega", &Town::megaTouch, true, &Town::m_arm_mega},
    {"JZ_zuishuizhe", "Panel_gate", &Town::gateTouch},
    {"JZ_kelvadra", "Panel_kelvadra", &Town::kelvadraTouch},
};

void RollBackgroundLayer::prepareBuildings() {
  // The town's first frame builds every building and the side buttons' effects: a helper reads their files meanwhile, so that
  // the frame only builds them.
  std::vector<std::string> files;
  for (const Building& building : kBuildings) files.push_back(armatureFile(kBuildingFolder, building.name));
  // The windmill has no row in the table, as it opens nothing, so it is added by hand here and in
  // `buildTown`.
  files.push_back(armatureFile(kBuildingFolder, kWindmill));
  for (const char* effect : {kSideButtonHighlight, kOfferSparkle}) files.push_back(armatureFile(kEffectFolder, effect));
  readArmatureFilesAhead(files);
  // The buildings' parts lie on one sheet, beside a few pictures of their own that every building has: one building brings
  // them all.
  addArmatureFile(armatureFile(kBuildingFolder, kGrowthBuilding), Decoding::AheadAndUploaded);
}

Armature* RollBackgroundLayer::getArmature(const char* name) {
  log("star load jz %s", name);
  Armature* armature = Armature::load(name, kBuildingFolder);
  log("Load jz %s", name);
  return armature;
}

void RollBackgroundLayer::buildTown() {
  // These come before the loop, because `addBuilding` looks up plots in the wheel and hangs
  // buildings on it or on its ground.
  m_earth = m_mainUI->child("Panel_near");
  m_clouds = m_earth->child("Mid_cloud");
  m_ground = m_earth->child("Near_Bg");

  log("start load jz");
  for (const Building& building : kBuildings) {
    Armature* armature = addBuilding(building.name, building.plot, building.entrance, building.standsOnGround);
    // The row names a member of the town, not an object: the row of "JZ_yiji", for example, fills
    // `m_arm_mega`.
    if (building.kept) this->*building.kept = armature;
    // The post office calls from the start.
    if (building.kept == &Town::m_mailBuilding) armature->play(kBuildingCalling);
  }

  // Added as a bare armature without a button around it, so it takes no tap.
  Armature* windmill = getArmature(kWindmill);
  standOn(m_earth->find("Plot_windmill"), windmill);
  windmill->playByIndex(0);
  m_ground->addChild(windmill, kOnTop);
  log("load jz animation complete");
}

Armature* RollBackgroundLayer::addBuilding(const char* name, const char* panelName, Entrance entrance, bool standsOnGround) {
  Armature* armature = getArmature(name);
  Panel* plot = m_earth->find<Panel>(panelName);
  AnimateButton* button = AnimateButton::create(armature, plot);
  listen(button, entrance);
  standOn(plot, button);
  // A plate is known by its picture, as the plot may hold other children. Its place is noted now,
  // before anything moves it, so that it can be brought back there.
  for (const RefPtr<Node>& child : plot->getChildren()) {
    if (auto* plate = dynamic_cast<ImageView*>(child.get()); plate && plate->getTexturePath() == kNamePlate)
      m_namePlates.push_back({plate, plate->getPosition()});
  }
  if (standsOnGround) {
    m_ground->addChild(button, kOnTop);
  } else {
    m_earth->addChild(button);
  }
  return armature;
}

void RollBackgroundLayer::listen(Widget* button, Entrance entrance) {
  // The stage hub covers the town, which takes no tap then. A touch can still reach it when the tutorial's finger, on a stage
  // of the map, has the stage's detail opened as the touch begins: the touch goes on to whatever town control lies below.
  button->onTap(this, [this, entrance] {
    // Asked at each tap rather than when the button is bound, since the stage hub comes and goes
    // while the town stands.
    if (!findWindow<Node>(TAG_STAGE_HUB)) (this->*entrance)();
  });
}

// Looks in the fixed panel, so `m_topPanel` must be set first, and the name must be one that the
// layout has.
Widget* RollBackgroundLayer::bindButton(const char* name, Entrance entrance) {
  Widget* button = m_topPanel->find(name);
  listen(button, entrance);
  return button;
}

void RollBackgroundLayer::buildTopBar() {
  m_topBar = m_topPanel->child("ImageView_shangdiban");
  bindButton("Button_MoneyAdd", &Town::addMoneyBtnTouch);
  bindButton("Button_DiamondAdd", &Town::addDiamondBtnTouch);
  bindButton("Button_chongzhi", &Town::addDiamondBtnTouch);
  bindButton("Button_EnergyAdd", &Town::addTlBtnTouch);
  // The portrait is an image, not a button, so its touches are switched on explicitly.
  bindButton("ImageView_touxiang", &Town::openRoleInfo)->setTouchEnabled(true);
  updateRoleIcon();
  log("Load role ui");
}

Armature* RollBackgroundLayer::pinToRightEdge(Widget* button) {
  constexpr float kMargin = 52;
  // The highlight takes its position from the button, so the button moves first. On a screen 1136
  // wide, both end at x = 1084.
  button->setPositionX(visibleSize().width - kMargin);
  return addEffect(m_topPanel, kSideButtonHighlight, button->getPosition());
}

void RollBackgroundLayer::buildSideButtons() {
  constexpr Vec2 kSparkleOffset{0, 14};

  pinToRightEdge(bindButton("Button_huodong", &Town::huodongTouch));
  Widget* doctor = bindButton("Button_doctor", &Town::OnButtonDoctor);
  const bool isDoctorIn = constant("open_doctor") == 1;
  doctor->setVisible(isDoctorIn);
  doctor->setTouchEnabled(isDoctorIn);
  // The highlight is a child of the panel, not of the button, so hiding the button would leave it
  // shining over an empty place.
  if (isDoctorIn) pinToRightEdge(doctor);
  m_signInEffect = pinToRightEdge(bindButton("Button_qiandao", &Town::OnButtonQiandao));

  // Here the sparkle is the button's own child, and moves and hides with it.
  for (const char* offer : {"Button_shouchong", "Button_dali"}) {
    addEffect(bindButton(offer, &Town::OnButtonCZ), kOfferSparkle, kSparkleOffset);
  }
  log("load huodong button");

  bindButton("Button_liaotian", &Town::addChatBtnTouch);
  log("Load chat button");
  log("Load xiuxing button");
  bindButton("Button_vipshop", &Town::vipShopTouch);
  log("load vip button");
}

void RollBackgroundLayer::addChannelButtons() {
  constexpr int kPlatformWithSharing = 39;
  constexpr float kSocialButtonScale = 0.7f;
  // New buttons join the same panel as the layout's, so a neighbour's position can serve as the
  // starting point for theirs.
  const auto add = [this](Button* button, const char* name, Vec2 position, Entrance entrance) {
    button->setName(name);
    button->setPosition(position);
    listen(button, entrance);
    m_topPanel->addChild(button);
  };

  if (Config::getInstence()->getSDK_platform() == kPlatformWithSharing) {
    const Widget* vipShop = m_topPanel->child("Button_vipshop");
    // One button height below the VIP shop: from (60, 400) with a height of 70, it lands at (60,
    // 330).
    add(Button::create("fanyi/fenxiang.png", "fanyi/fenxiang2.png"), "Button_share",
        vipShop->getPosition() - Vec2{0, vipShop->getSize().height}, &Town::menuFenXiang);
  }
  if (constant("is_yinni") == 0 || constant("is_thai") == 0) {
    const Widget* chat = m_topPanel->child("Button_liaotian");
    Button* social = Button::create("gonggong/facebook.png", "gonggong/facebook.png");
    social->setScale(kSocialButtonScale);
    add(social, "Button_social", chat->getPosition() + Vec2{chat->getSize().width, 0}, &Town::OnButtonOpenFaceBook);
  }
}

void RollBackgroundLayer::startSnow() {
  m_snow = ParticleSystem::create("snowy.plist");
  // Centred at the canvas's top edge and added to the layer itself, so the snow does not turn with
  // the wheel.
  m_snow->setPosition({director().getWinSize().width / 2, kCanvasSize.height});
  addChild(m_snow);
}
