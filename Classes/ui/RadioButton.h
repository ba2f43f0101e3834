#pragma once

#include "engine/ui/ImageView.h"

/// One of a set of buttons of which one is selected. It shows one widget for each of its two states. Its group owns it.
class RadioButton : public engine::Widget {
public:
  /// `normal` is also the touch area. The background lies under both.
  static RadioButton* create(Widget* normal, Widget* selected, engine::ImageView* background = nullptr) {
    return engine::create<RadioButton>(normal, selected, background);
  }
  RadioButton(Widget* normal, Widget* selected, engine::ImageView* background);

  bool getSelect() const { return m_isSelected; }
  /// Changes this button's look alone; the group's `setSelectTarget` makes a selection.
  void setSelect(bool isSelected);
  Widget* getNoamlImg() const { return m_normal; }
  Widget* getSelectImg() const { return m_selected; }
  void setImageBK(std::string_view file);

  bool hitTest(engine::Vec2 point) const override { return m_normal->hitTest(point); }

private:
  void btnOnTouch(Widget* sender, engine::TouchEvent event);
  void selectInGroup();

  Widget* m_normal;
  Widget* m_selected;
  engine::ImageView* m_background;
  bool m_isSelected = true;
};

/// Keeps at most one of its radio buttons selected, and tells a listener when that changes. Its parent owns it.
class RadioButtonGroup : public engine::Widget {
public:
  /// It is given null when the selection is cleared.
  using Listener = std::function<void(RadioButton* selected)>;

  static RadioButtonGroup* create(std::initializer_list<RadioButton*> buttons = {});

  void addButton(RadioButton* button) { addChild(button); }
  /// There is one listener. A target is held weakly.
  void addSelectListener(Listener listener) { m_listener = std::move(listener); }
  template <class T, class Handler>
  void addSelectListener(T* target, Handler handler) {
    addSelectListener(engine::weakCallback(target, handler));
  }

  /// Null, or a tag that no button has, clears the selection.
  void setSelectTarget(RadioButton* button);
  void setSelectTag(int tag) { setSelectTarget(getChildByTag<RadioButton>(tag)); }

private:
  Listener m_listener;
  engine::WeakPtr<RadioButton> m_lastSelected;
};
