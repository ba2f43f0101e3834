#pragma once

#include <utility>
#include <vector>

#include "data/MegaMissions.h"
#include "engine/core/Ref.h"
#include "engine/ui/TouchGroup.h"
#include "ui/Window.h"

namespace engine {
class Armature;
class CheckBox;
class ClippingNode;
class ImageView;
class Label;
class AtlasLabel;
class ScrollView;
enum class ScrollEvent;
enum class TouchEvent;
}  // namespace engine
class PetTempCell;
struct PetItem;

/// What a mega or transform request changes, remembered when it is sent, so that its reply changes that pet even when the
/// screen has closed or another species is selected meanwhile.
struct MegaRequests {
  int megaPetId = 0;  ///< The pet that the finish request evolves, and its new form.
  int megaFormId = 0;
  int acceptedSpecies = 0;  ///< Of the accept request.
  int transformPetId = 0;   ///< The pet that the transform request names, and the offer that it takes.
  tagTransformInfo transform;
};
MegaRequests& megaRequests();

/// The mega-evolution screen: a list of species above two tabs. The mega tab follows the player's one running mission chain
/// from accepting it to evolving a pet into the chain's form; the transform tab turns a pet of one species into another for
/// gold and items. Opened by the reply to the town's request, it lies under a fixed tag over the hub, whose replies it gets
/// through that tag. The running scene owns it; it closes itself.
class CCPetMega : public engine::TouchGroup {
public:
  static constexpr int kTag = 399998;
  static CCPetMega* create(int petConfigId, int missionId, int finishedCount) {
    return engine::create<CCPetMega>(petConfigId, missionId, finishedCount);
  }
  CCPetMega(int petConfigId, int missionId, int finishedCount);
  ~CCPetMega() override;
  bool init() override;

  /// Opens the doors and then drops the capsule.
  void ShowWithEff();

  // The replies, each with its success.
  /// The species is the one that the request named.
  void SetGetMission(bool success, int species);
  void SetGiveUp(bool success);
  /// 0, 0 is a failure.
  void SetNextMission(int petConfigId, int missionId);
  void SetMega(bool success);
  void SetTransform(bool success);

  int selectedPetConfigId() const { return m_selectedSpecies; }
  int megaPetId() const { return m_megaPetId; }
  int chosenTransformPet() const { return m_chosenPet; }
  /// The panel that shows: 0 accept, 1 running mission, 2 mega, 3 transform.
  int shownPanel() const { return m_shownPanel; }

private:
  struct Mission {
    int petConfigId = 0;
    int missionId = 0;
    int finished = 0;
  };

  void bindButtons();

  // The frame and its opening: CCPetMegaFrame.cpp
  void build();
  void EffComplete();
  void PlayPetShowEff();

  void OnButtonExit();
  void OnClickPet(engine::Widget* cell);
  void OnGetMission();
  void OnGiveUp();
  void OnNext();
  void OnGoIn();
  void OnMega();
  void OnMegaOrTransform();
  void OnScrolling(engine::ScrollView* list, engine::ScrollEvent event);
  void sendAccept();
  void sendGiveUp();

  void OnUpdateMegaOrTransform();
  void buildMegaList();
  void buildTransformList();
  /// Empties the list and gives the pitch of its cells and their height.
  std::pair<int, int> clearList();
  void addCell(int petConfigId, bool selected, int tag, int position, int pitch, int height);
  engine::Widget* cellTagged(int tag) const;
  void OnUpdateArmature(int petConfigId);
  void OnUpdateMission(int petConfigId, int missionId, int finishedCount);
  void ShowMinBK(int panel, bool on);
  void SetMinBkCanUse(int panel, bool on);
  void OnGoToMission(int missionType, int condition);
  void updateEndMarkers();

  // The transform tab: CCPetMegaTransform.cpp
  void bindTransformButtons();
  void OnUpdateTransform();
  void OnClickTransformRow(engine::Widget* cell);
  void OnClickPetTransform();
  void selectPetCallback(PetTempCell* cell);
  void OnTipTouch(engine::Widget* sender, engine::TouchEvent event);
  void OnTransform();
  const tagTransformInfo* selectedOffer() const;
  std::vector<PetItem*> transformCandidates() const;

  Mission m_mission;
  int m_selectedSpecies = 0;
  int m_megaPetId = 0;
  bool m_isMegaTab = true;
  int m_shownPanel = -1;
  int m_selectedRow = 0;
  int m_chosenPet = -1;
  MegaChains m_chains;
  std::vector<tagTransformInfo> m_transforms;

  engine::Node* m_container = nullptr;
  engine::Widget* m_background = nullptr;
  engine::Widget* m_doors[2] = {};
  engine::ClippingNode* m_clip = nullptr;
  engine::Widget* m_close = nullptr;
  engine::Widget* m_masks[2] = {};    // Left, right.
  engine::Widget* m_markers[2] = {};  // Left, right.
  engine::Widget* m_capsuleTop = nullptr;
  engine::Widget* m_capsuleBody = nullptr;
  engine::Widget* m_capsuleBottom = nullptr;
  engine::ImageView* m_panelBackground = nullptr;
  engine::Widget* m_panels[4] = {};
  engine::ScrollView* m_list = nullptr;
  engine::WeakPtr<engine::Armature> m_model;
  LifetimeLog m_log{"CCPetMega"};
};
