#pragma once

#include "ui/icons/IconParts.h"

/// Makes a cell selectable. It is inherited after the widget, whose `init` adds the frame.
class ISelect {
public:
  ISelect() { m_selectFrame->setVisible(false); }

  bool getSelect() const { return m_isSelected; }
  void setSelect(bool selected) {
    m_isSelected = selected;
    m_selectFrame->setVisible(selected);
    if (m_selectBackground) m_selectBackground->setBGSelect(selected);
  }
  /// Flips the selection and returns the new one.
  bool changeSelect() {
    setSelect(!m_isSelected);
    return m_isSelected;
  }

protected:
  /// Above everything else on a cell.
  static constexpr int kSelectFrameZ = 100;

  const engine::RefPtr<SelectEffct> m_selectFrame = SelectEffct::create();
  IconBG* m_selectBackground = nullptr;  ///< Follows the selection, if the cell sets it.

private:
  bool m_isSelected = false;
};
