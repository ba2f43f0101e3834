#pragma once

#include <array>

#include "data/RewardItem.h"
#include "shell/QorLayer.h"

namespace engine {
class AtlasLabel;
class ImageView;
class Label;
}  // namespace engine
struct Equip;
struct EquipChip;
struct PetChipItem;
struct PetItem;
struct Prop;
struct PropChip;

/// The tip that describes a thing or a skill next to the finger. Callers show it when a touch begins and close it when the
/// touch ends. One instance serves the whole run; a second `show` refills it.
class QorTip : public QorLayer {
public:
  static QorTip* getInstence();
  bool init() override;

  static void show(const PetItem* pet, engine::Vec2 point);
  static void show(const PetChipItem* chip, engine::Vec2 point);
  static void show(const Equip* equip, engine::Vec2 point);
  static void show(const EquipChip* chip, engine::Vec2 point);
  static void show(const Prop* item, engine::Vec2 point);
  static void show(const PropChip* chip, engine::Vec2 point);
  /// For a thing that the player need not own. A type that is no `RewardType` shows nothing.
  static void show(int type, int id, int num, engine::Vec2 point);
  static void show(const RewardItem* reward, engine::Vec2 point);
  static void show(int skillId, engine::Vec2 point);
  static void close();

  /// Shows the icon of this kind alone.
  void setState(RewardType type);
  /// Shows or hides all icons.
  void setState(bool visible);
  /// 0 hides the price and its currency.
  void setPrice(int price);
  void setTargetPos(engine::Vec2 point);
  void addToScene();

private:
  void close(engine::Widget*, engine::TouchEvent event);
  /// Makes the icon of `type` the visible one, and returns it.
  template <class Icon>
  Icon* reveal(RewardType type);
  void present(const std::string& name, const std::string& description, engine::Vec2 point, int price = 0, int currency = 0);

  std::array<engine::Widget*, reward_type_propchip> m_icons{};  ///< In the order of `RewardType`.
  engine::ImageView* m_iconFrame = nullptr;
  engine::Label* m_name = nullptr;
  engine::AtlasLabel* m_price = nullptr;
  engine::ImageView* m_currency = nullptr;
  engine::Label* m_description = nullptr;
  engine::Widget* m_panel = nullptr;
};

/// The touch handling that all tips share: `show` at the touch's start when it begins, `close` when it ends or is cancelled.
void followTouchWithTip(engine::Widget* sender, engine::TouchEvent event, const std::function<void(engine::Vec2)>& show,
                        void (*close)() = &QorTip::close);

/// Makes the widget touchable, and shows the reward's tip while it is pressed.
void showTipWhilePressed(engine::Widget* widget, RewardItem reward);
