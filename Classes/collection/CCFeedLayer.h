#pragma once

#include <deque>
#include <vector>

#include "data/DataTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/TouchGroup.h"
#include "ui/Replies.h"
#include "ui/Window.h"

namespace engine {
class Armature;
class AtlasLabel;
class CheckBox;
class Label;
class LoadingBar;
class ScrollView;
enum class ScrollEvent;
}  // namespace engine
class PetIconFeed;
class RewardCell;
class Stars;

/// A full screen on which a pet is fed with food from the bag, raising its experience and strive, and, from keeper level 60,
/// played with using toys, raising its bond. Each feeding and each play is one request; the screen takes the replies that
/// arrive while it is open, and the bars climb through what they gave. The running scene owns it; it closes itself.
class CCFeedLayer : public engine::TouchGroup {
public:
  static constexpr int kTag = 399997;
  static CCFeedLayer* create() { return engine::create<CCFeedLayer>(); }
  /// Opens the screen, replacing one that is open.
  static void show();
  bool init() override;

  /// One owned item of a list.
  struct FeedProp {
    int count = 0;
    int item_id = 0;
  };
  /// One listed pet, as the screen last drew it.
  struct FeedPet {
    int config_id = 0;
    int pet_id = 0;
    int star = 0;
    int level = 0;
    int exp = 0;
    int status = 0;
    int advance = 0;
    int strive = 0;
    int pet_close_level = 0;
    int pet_close = 0;
  };
  /// One queued climb of a bar.
  struct ExpArmature {
    float start = 0;
    float gain = 0;
  };

  // The fields of the feed and play replies.
  void OnFeedSuccess(int exp, int strive, int level);
  void OnPlaySuccess(int pet_close, int pet_close_level);

  bool isFeedMode() const { return m_isFeedMode; }
  int selectedPet() const { return m_selected; }
  const std::vector<FeedProp>& foods() const { return m_foods; }
  const std::vector<FeedProp>& toys() const { return m_toys; }
  const std::vector<FeedPet>& pets() const { return m_pets; }
  int feedLimit() const { return m_feedLimit; }
  std::size_t queuedExpSteps() const { return m_expBar.queue.size(); }

private:
  static constexpr int kFoodsInView = 6;

  /// The animation of one bar.
  struct BarClimb {
    std::deque<ExpArmature> queue;
    int tick = 0;
    float start = 0;
    float gain = 0;
    int level = 0;
    float need = 0;

    /// Queues a climb; true when it is the only one, which starts the bar and which the caller schedules.
    bool push(float from, float by) {
      queue.push_back({from, by});
      if (queue.size() != 1) return false;
      tick = 0;
      start = from;
      gain = by;
      return true;
    }
  };

  void bindPanels();

  // The lists: CCFeedLists.cpp
  void loadLists();
  void buildFoodGrid();
  void buildToyGrid();
  void buildPetStrip();
  void layGrid(engine::ScrollView* list, const std::vector<FeedProp>& items, bool isFood);
  void OnScrollViewEventFood(engine::ScrollView* list, engine::ScrollEvent event);
  void OnScrollViewEventPlay(engine::ScrollView* list, engine::ScrollEvent event);
  void OnScrollViewEventPet(engine::ScrollView* list, engine::ScrollEvent event);

  void OnButtonExit();
  void OnButtonHelp();
  void OnEatOrPlay();
  void OnButtonBuy();
  void OnClickFood(engine::Widget* cell);
  void OnClickPlay(engine::Widget* cell);
  void OnClickPet(engine::Widget* icon);
  void OnClickXiang();
  void OnSFeedPet(const char* data, int len);
  void OnSPetPlay(const char* data, int len);

  void OnUpdataInfo(int index);
  void OnUpdateExp(int index);
  void OnUpdateLikingExp(int index);
  void OnUpdateArmature(int configId);
  void OnSwitchEatOrPlay();
  void OnPlayArmature(int expGain, int striveGain);
  void OnPlayArmature(bool bonus, int bondGain);
  void SetArmature(engine::Node* picture);
  void playBurst();
  void OnExpTime(float);
  void OnExpTimePlay(float);
  /// A step of either bar; false once it has stopped.
  bool climb(BarClimb& bar, engine::AtlasLabel* level, engine::Label* text, engine::LoadingBar* fill, bool isBond);
  void useUp(std::vector<FeedProp>& items, engine::ScrollView* list, int index);

  int levelNeed(int level) const;
  int bondNeed(int bondLevel) const;
  FeedPet* chosen();

  bool m_isFeedMode = true;
  std::vector<FeedProp> m_foods;
  std::vector<FeedProp> m_toys;
  std::vector<FeedPet> m_pets;
  int m_selected = -1;
  int m_food = -1;
  int m_toy = -1;
  int m_feedGain = 0;
  int m_playGain = 0;
  bool m_isBonus = false;
  int m_feedLimit = 0;
  bool m_isFeeding = false;  // A feed or play request is on its way.
  bool m_isPlaying = false;
  BarClimb m_expBar;
  BarClimb m_bondBar;

  DataTable m_levels;
  DataTable m_bonds;
  engine::Widget* m_body = nullptr;
  engine::CheckBox* m_modeBox = nullptr;
  engine::Widget* m_foodPanel = nullptr;
  engine::Widget* m_toyPanel = nullptr;
  engine::ScrollView* m_foodList = nullptr;
  engine::ScrollView* m_toyList = nullptr;
  engine::ScrollView* m_petList = nullptr;
  engine::AtlasLabel* m_feedsLeft = nullptr;
  engine::Widget* m_feedPanel = nullptr;
  engine::Widget* m_bondPanel = nullptr;
  engine::Widget* m_bondDetails = nullptr;
  Stars* m_stars = nullptr;
  engine::WeakPtr<engine::Armature> m_model;
  engine::Node* m_effects = nullptr;
  LifetimeLog m_log{"CCFeedLayer"};
  Replies m_replies{this};
};
