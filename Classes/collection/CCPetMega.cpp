/*
 * Runs a window with two tabs over one list: species with a mission chain that ends in a mega
 * form, and transform offers. m_mission is the running mission and m_selectedSpecies the species
 * on view, and the two may differ. OnUpdateMission chooses the accept, task or mega panel from the
 * ids and count it is given. The mission buttons check and send requests but leave m_mission
 * alone; SetGetMission, SetGiveUp, SetNextMission and SetMega change it and redraw when the mega
 * tab shows.
 */
#include "collection/CCPetMega.h"

#include <string>

#include "Public/PicturePaths.h"
#include "Public/RewardIcons.h"
#include "collection/CCPetMegaImage.h"
#include "data/GlodalTollgate.h"
#include "data/Language.h"
#include "data/PetManager.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Picture.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/mega_relic.pb.h"
#include "shell/Feature.h"
#include "stages/StageChecks.h"
#include "ui/DiaoLuoLayer.h"
#include "ui/UIDialogLayer.h"
#include "ui/WindowTags.h"
#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

// The values index m_panels and kPanelButtons and also number the background pictures, which count
// from 1: kTaskPanel loads megaui_lanban2.png. A new order must be carried through all three.
enum PanelIndex : int { kAcceptPanel = 0, kTaskPanel = 1, kMegaPanel = 2, kTransformPanel = 3 };
/// The buttons that each panel switches with itself.
const std::vector<const char*> kPanelButtons[] = {{"Button_jierenwu"},
                                                  {"Button_giveup", "Button_next", "Button_go"},
                                                  {"Button_jinhua"},
                                                  {"Button_gaizao", "Image_pet1", "Image_pet2", "Image_prop"}};

constexpr Vec2 kModelPlace{0, 30};

/// Wider than this, the list scrolls and masks its hidden ends.
constexpr float kListViewWidth = 660;
constexpr int kRewardPet = 1;
constexpr int kRewardItem = 5;

// Null for an id without a config; nameOf turns that into an empty name.
const PetConfig* configOf(int petConfigId) { return PetManager::getInstence()->getPetConfig(petConfigId); }
std::string nameOf(int petConfigId) {
  const PetConfig* config = configOf(petConfigId);
  return config ? config->name : std::string();
}

}  // namespace

MegaRequests& megaRequests() {
  // Built at the first call and kept until the program ends, so the notes about a request outlast
  // the window that sent it.
  static MegaRequests requests;
  return requests;
}

CCPetMega::CCPetMega(int petConfigId, int missionId, int finishedCount)
    : m_mission{petConfigId, missionId, finishedCount}, m_chains(loadMegaChains()), m_transforms(loadTransformOffers()) {}

CCPetMega::~CCPetMega() = default;

bool CCPetMega::init() {
  if (!TouchGroup::init()) return false;
  build();
  bindButtons();
  bindTransformButtons();
  // Comes last because it fills the list and switches the panels, which must exist by then.
  OnUpdateMegaOrTransform();
  return true;
}

void CCPetMega::bindButtons() {
  m_close->onTap(this, &CCPetMega::OnButtonExit);
  m_panels[kAcceptPanel]->find("Button_jierenwu")->onTap(this, &CCPetMega::OnGetMission);
  m_panels[kTaskPanel]->find("Button_giveup")->onTap(this, &CCPetMega::OnGiveUp);
  m_panels[kTaskPanel]->find("Button_next")->onTap(this, &CCPetMega::OnNext);
  m_panels[kTaskPanel]->find("Button_go")->onTap(this, &CCPetMega::OnGoIn);
  m_panels[kMegaPanel]->find("Button_jinhua")->onTap(this, &CCPetMega::OnMega);
  m_background->find("CheckBox_qieye")->onTap(this, &CCPetMega::OnMegaOrTransform);
}

void CCPetMega::OnButtonExit() { removeFromParent(); }

void CCPetMega::OnMegaOrTransform() {
  m_isMegaTab = !m_isMegaTab;
  OnUpdateMegaOrTransform();
}

void CCPetMega::OnUpdateMegaOrTransform() {
  m_isMegaTab ? buildMegaList() : buildTransformList();
  // Runs after either builder, since the common name size depends on all the cells now in the
  // list.
  CCPetMegaImage::shareNameSize(*m_list);
}

std::pair<int, int> CCPetMega::clearList() {
  m_list->removeAllChildren();
  // The pitch is the cell picture's width plus a gap of 2: a picture 100 wide gives 102.
  const int pitch = static_cast<int>(Picture::load("pet/bgbigicon.png").size().width + 2);
  return {pitch, static_cast<int>(m_list->getSize().height)};
}

void CCPetMega::addCell(int petConfigId, bool selected, int tag, int position, int pitch, int height) {
  CCPetMegaImage* cell = CCPetMegaImage::create(petConfigId, selected);
  // Places the cell by its centre: with a pitch of 102, position 0 stands at 51 and position 2 at
  // 255.
  cell->setPosition({static_cast<float>(pitch / 2 + pitch * position), static_cast<float>(height - height / 2)});
  cell->setTag(tag);
  cell->setTouchEnabled(true);
  cell->onTap(this, &CCPetMega::OnClickPet);
  m_list->addChild(cell);
}

Widget* CCPetMega::cellTagged(int tag) const { return m_list->getChildByTag<Widget>(tag); }

void CCPetMega::buildMegaList() {
  const auto [pitch, height] = clearList();
  int position = 0;
  // Zero means that no cell is chosen yet. The loop tests for it, so only the first match is
  // selected; if nothing matches it stays 0.
  m_selectedSpecies = 0;
  for (const int species : m_chains.species) {
    // With no mission the first cell is selected (position 0 matches the empty mission's species), with one its species'.
    const bool selected = m_selectedSpecies == 0 && (m_mission.petConfigId == position || m_mission.petConfigId == species);
    if (selected) m_selectedSpecies = species;
    addCell(species, selected, species, position++, pitch, height);
  }
  // position has become the number of cells: 8 cells at a pitch of 102 make the content 816 wide.
  m_list->setInnerContainerSize({static_cast<float>(pitch * position), m_list->getSize().height});
  // The model and the panel come after the loop because both depend on the species it selected;
  // the accept panel reads m_selectedSpecies for its text.
  OnUpdateArmature(m_selectedSpecies);
  OnUpdateMission(m_mission.petConfigId, m_mission.missionId, m_mission.finished);
}

void CCPetMega::OnScrolling(ScrollView*, ScrollEvent event) {
  if (event == ScrollEvent::Scrolling) updateEndMarkers();
}

void CCPetMega::updateEndMarkers() {
  const float width = m_list->getInnerContainerSize().width;
  const float x = m_list->getInnerPosition().x;
  const bool fits = width <= kListViewWidth;
  const bool atLeft = fits || x >= 0;
  // x falls from 0 as the list scrolls to the right. Content 816 wide in a view of 660 ends at x =
  // -156: there the right marker shows and the right mask hides. At x = -80 both masks show and
  // both markers hide.
  const bool atRight = fits || x <= -(width - kListViewWidth);
  m_markers[0]->setVisible(atLeft);
  m_masks[0]->setVisible(!atLeft);
  m_markers[1]->setVisible(atRight);
  m_masks[1]->setVisible(!atRight);
}

void CCPetMega::OnClickPet(Widget* sender) {
  // The cells of both tabs may call this handler, but only on the mega tab is the tag a species.
  if (!m_isMegaTab) return OnClickTransformRow(sender);
  const int species = sender->getTag();
  if (species == m_selectedSpecies) return;
  // The old cell is found by its species tag; when there is none the cast gives null and nothing
  // is deselected.
  if (auto* old = dynamic_cast<CCPetMegaImage*>(cellTagged(m_selectedSpecies))) old->setSele(false);
  if (auto* cell = dynamic_cast<CCPetMegaImage*>(sender)) cell->setSele(true);
  m_selectedSpecies = species;
  OnUpdateArmature(species);
  if (species == m_mission.petConfigId) {
    OnUpdateMission(m_mission.petConfigId, m_mission.missionId, m_mission.finished);
  } else {
    // Zeros bring up the accept panel for a species without the running mission. m_mission itself
    // is untouched, so tapping back to its species shows the progress again.
    OnUpdateMission(0, 0, 0);
  }
}

void CCPetMega::OnUpdateArmature(int petConfigId) {
  if (Armature* old = m_model.get()) old->removeFromParent();
  m_model = nullptr;
  const PetConfig* config = configOf(petConfigId);
  // An id without a config, such as 0 when nothing is selected, leaves the capsule empty.
  if (!config) return;
  Armature* model = Armature::load("pet" + std::to_string(config->icon_id));
  model->setPosition(kModelPlace);
  model->play("stand");
  model->setVisible(m_clip == nullptr);  // The doors show it when they have opened.
  m_capsuleBottom->addChild(model);
  m_model = model;
}

void CCPetMega::ShowMinBK(int panel, bool on) {
  // With on set, the given panel is switched on and the other three off.
  for (int i = kAcceptPanel; i <= kTransformPanel; ++i) SetMinBkCanUse(i, i == panel ? on : !on);
  m_shownPanel = panel;
}

void CCPetMega::SetMinBkCanUse(int panel, bool on) {
  // Loaded only when a panel is switched on, so the panels switched off in the same loop don't
  // replace the picture.
  if (on) m_panelBackground->loadTexture("mega/megaui_lanban" + std::to_string(panel + 1) + ".png");
  m_panels[panel]->setVisible(on);
  m_panels[panel]->setTouchEnabled(on);
  for (const char* button : kPanelButtons[panel]) m_panels[panel]->find(button)->setTouchEnabled(on);
}

void CCPetMega::OnUpdateMission(int petConfigId, int missionId, int finishedCount) {
  const MegaMission* mission = m_chains.find(petConfigId, missionId);
  if (petConfigId == 0 || !mission) {
    // The table is expected to hold every mission that the server hands out; one that it lacks shows as no mission.
    ShowMinBK(kAcceptPanel, true);
    // The text belongs to the species on view, not to petConfigId, which may be 0 here.
    const MegaMissionAll* chain = m_chains.find(m_selectedSpecies);
    m_panels[kAcceptPanel]->find<Label>("Label_task")->setText(chain ? chain->mega_mission_depict : std::string());
    return;
  }
  // Only the chain's last mission, whose next id is 0, leads to the mega panel, and only when
  // complete. With finish_num 3, a count of 2 stays on the task panel, and so does 3 when another
  // mission follows; there OnNext moves the chain on.
  if (mission->next_mission_id == 0 && finishedCount >= mission->finish_num) {
    ShowMinBK(kMegaPanel, true);
    // Cleared before the search, so that when no pet is found OnMega returns at once instead of
    // using the pet of an earlier draw.
    m_megaPetId = 0;
    Widget* panel = m_panels[kMegaPanel];
    auto* icon = panel->find<ImageView>("Image_pet");
    auto* frame = panel->find<ImageView>("Image_pinzhi");
    const PetItem* pet =
        m_mission.petConfigId != 0 ? PetManager::getInstence()->findPetLvMax(m_mission.petConfigId, true) : nullptr;
    icon->setVisible(pet != nullptr);
    frame->setVisible(pet != nullptr);
    if (!pet) return;
    icon->loadTexture(GetIconAddress(kRewardPet, m_mission.petConfigId));
    frame->loadTexture(getSmallPetColorBoxPath(pet->advance));
    m_megaPetId = pet->pet_id;
    return;
  }
  ShowMinBK(kTaskPanel, true);
  Widget* panel = m_panels[kTaskPanel];
  panel->find<Label>("Label_task")->setText(mission->mission_depict);
  panel->find<Label>("Label_num")->setText(std::to_string(finishedCount) + "/" + std::to_string(mission->finish_num));
  auto* item = panel->find<ImageView>("Image_prop");
  item->setVisible(mission->mission_type == kMegaCollect);
  // For a collecting mission the condition is an item id, which is why only this type has a
  // picture.
  if (mission->mission_type == kMegaCollect) item->loadTexture(GetIconAddress(kRewardItem, mission->mission_condition));
}

void CCPetMega::OnGetMission() {
  const MegaMissionAll* chain = m_chains.find(m_selectedSpecies);
  if (!chain) return;
  PetManager& pets = *PetManager::getInstence();
  // The order decides which message the player sees: first a pet of the chosen species is needed,
  // then the chain's final form must not be owned yet, and only then does a running mission
  // matter.
  if (!pets.findPetLvMax(m_selectedSpecies, false)) {
    showMessage("Mega_mission_get_not_pet", nameOf(m_selectedSpecies));
  } else if (pets.findPetLvMax(chain->finsh_pet_id, false)) {
    showMessage("Mega_mission_get_not_pet1");
  } else if (m_mission.petConfigId == 0 && m_mission.missionId == 0) {
    sendAccept();
  } else {
    // The running chain must be given up first; the player accepts anew afterwards.
    askToConfirm(this, lang("get_Mega_mission"), [this] { sendGiveUp(); });
  }
}

void CCPetMega::sendAccept() {
  // Noted before the request goes out, so that it is in place whenever the answer comes.
  megaRequests().acceptedSpecies = m_selectedSpecies;
  pro_mega_relic::CAcceptMission request;
  request.set_pet_config_id(m_selectedSpecies);
  GAME_SEND(game_cmd::CAcceptMission, &request, true);
}

// The request has no body, so it doesn't name the mission. Both callers ask the player to confirm
// first.
void CCPetMega::sendGiveUp() { GAME_SEND(game_cmd::CGiveMission, nullptr, true); }

void CCPetMega::OnGiveUp() {
  askToConfirm(this, lang("Mega_giveup_mission"), [this] { sendGiveUp(); });
}

void CCPetMega::OnNext() {
  const MegaMission* mission = m_chains.find(m_mission.petConfigId, m_mission.missionId);
  if (!mission) return;
  // Equal counts pass: with finish_num 3, a count of 2 gives the message and 3 sends the request.
  if (m_mission.finished < mission->finish_num) return (void)showMessage("Mega_mission_not");
  pro_mega_relic::CNextMission request;
  request.set_pet_config_id(m_mission.petConfigId);
  request.set_cur_mission_id(m_mission.missionId);
  GAME_SEND(game_cmd::CNextMission, &request, true);
}

void CCPetMega::OnGoIn() {
  if (const MegaMission* mission = m_chains.find(m_mission.petConfigId, m_mission.missionId)) {
    OnGoToMission(mission->mission_type, mission->mission_condition);
  }
}

void CCPetMega::OnGoToMission(int missionType, int condition) {
  const MegaMission* mission = m_chains.find(m_mission.petConfigId, m_mission.missionId);
  switch (missionType) {
    case kMegaWinStage:
      openFeature(Feature::Stages, condition);
      // The map refuses a stage that is not open yet, and says so; the screen then stays.
      if (runningScene() && runningScene()->getChildByTag(TAG_STAGE_HUB)) removeFromParent();
      return;
    case kMegaWinGym: openFeature(Feature::Gyms); return removeFromParent();
    case kMegaCollect:
      // This window stays open under the drop list, unlike the gym and fight cases, which close
      // it. The mission is needed here for its count and its two drop places.
      if (mission) DiaoLuoLayer::show(kRewardItem, condition, mission->finish_num, mission->mege_drop_1, mission->mega_drop_2);
      return;
    case kMegaFightStage:
      // The stage id is stored before the request to begin that stage is sent.
      CGlodalTollgate::GetInstance()->SetTollgateId(condition);
      sendBeginStage(condition);
      return removeFromParent();
    default: return;
  }
}

void CCPetMega::OnMega() {
  // Zero means that the mega panel found no pet when it was last drawn.
  if (m_megaPetId == 0) return;
  const MegaMission* mission = m_chains.find(m_mission.petConfigId, m_mission.missionId);
  if (!mission) return;
  // m_megaPetId was chosen when the panel was drawn, so ownership is asked again at the moment of
  // the tap.
  if (!PetManager::getInstence()->findPetLvMax(m_selectedSpecies, false)) {
    return (void)showMessage("Mega_mission_get_not_pet", nameOf(m_selectedSpecies));
  }
  // Both the pet that changes and the form it takes are noted before sending, because SetMega is
  // given only success or failure.
  megaRequests().megaPetId = m_megaPetId;
  megaRequests().megaFormId = mission->finsh_pet_id;
  pro_mega_relic::CFinshMission request;
  request.set_pet_id(m_megaPetId);
  request.set_mission_id(m_mission.missionId);
  GAME_SEND(game_cmd::CFinshMission, &request, true);
}

void CCPetMega::SetGetMission(bool success, int species) {
  // The chain is checked here so that the next line can ask it for its first mission. A species
  // without a chain counts as a failure and leaves m_mission as it was.
  if (!success || !m_chains.find(species)) return (void)showMessage("failure");
  m_mission = {species, m_chains.find(species)->firstMissionId(), 0};
  // The panel is redrawn only if this species is on view. Otherwise the stored mission appears
  // when the player taps its cell or returns to the mega tab.
  if (m_isMegaTab && species == m_selectedSpecies)
    OnUpdateMission(m_mission.petConfigId, m_mission.missionId, m_mission.finished);
}

void CCPetMega::SetGiveUp(bool success) {
  if (!success) return (void)showMessage("failure");
  m_mission = {};
  // No check of the species is needed: with no mission running, the accept panel is right for
  // whichever one is selected.
  if (m_isMegaTab) OnUpdateMission(0, 0, 0);
}

void CCPetMega::SetNextMission(int petConfigId, int missionId) {
  // A zero in either id stands for failure, and the current mission is kept.
  if (petConfigId == 0 || missionId == 0) return (void)showMessage("failure");
  m_mission = {petConfigId, missionId, 0};
  if (m_isMegaTab && petConfigId == m_selectedSpecies) OnUpdateMission(petConfigId, missionId, 0);
}

void CCPetMega::SetMega(bool success) {
  if (!success) return (void)showMessage("failure");
  m_mission = {};
  // Cleared along with the mission, so a further call of OnMega sends nothing until the mega panel
  // has found a pet again.
  m_megaPetId = 0;
  if (m_isMegaTab) OnUpdateMission(0, 0, 0);
}
