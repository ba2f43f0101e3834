#pragma once

#include <deque>
#include <vector>

#include "data/PetGrowthRules.h"
#include "pets/CareStrip.h"
#include "pets/SubView.h"
#include "ui/Replies.h"

namespace engine {
class Label;
class LoadingBar;
}  // namespace engine

/// The play tab (wanshua) of the growth hub: toys from the bag raise a pet's bond. The tab plays each step itself, a tap one
/// toy and a held cell one every tenth of a second, and reports the toys used when the finger lifts; a refused report is
/// undone. The hub owns it.
class PetStrengthWanShua : public SubView {
public:
  static PetStrengthWanShua* create() { return engine::create<PetStrengthWanShua>(); }
  bool init() override;

  void updateSelectPet(PetItem* pet) override;

private:
  /// What a report asked the server to bear out, so that a refusal can be undone.
  struct Report {
    int petId = 0;
    int propId = 0;
    int used = 0;
    growth::Bond before;
  };

  void updatePlayScroll();
  void OnClickPlay(engine::Widget* sender, engine::TouchEvent event);
  void OnScrollViewEventPlay(engine::ScrollView* strip, engine::ScrollEvent event);
  void onPress(int index);
  void onLift(bool cancelled);
  void LongPress(float);
  void MutUpdata(float = 0);
  void OnPlaySuccess(int close, int level);
  void OnPlayArmature(bool crit, int gain);
  void OnSPetPlay(const char* data, int len);
  void undo(const Report& report);

  void updateExp();
  PetItem* chosenPet() const;
  FeedProp* pressedToy();

  growth::BondTable m_bonds;
  engine::Widget* m_body = nullptr;
  engine::Node* m_overlay = nullptr;
  CareStrip m_strip;
  engine::Label* m_level = nullptr;
  engine::Label* m_bondText = nullptr;
  engine::LoadingBar* m_bondBar = nullptr;

  int m_petId = 0;
  std::vector<FeedProp> m_toys;
  int m_pressed = -1;  ///< The pressed cell's place in `m_toys`; -1 between presses.
  int m_countAtPress = 0;
  growth::Bond m_bondAtPress;
  bool m_ranOut = false;
  bool m_longPress = false;
  bool m_scrolled = false;
  std::deque<Report> m_reports;  ///< Sent, and not answered yet.
  Replies m_replies{this};
};
