/*
 * Lays a frame picture over an avatar icon and keeps its visibility in step with the selected
 * flag.
 */
#include "profile/RoleIconCell.h"

#include "ui/icons/IconParts.h"

namespace {

constexpr int kFrameZOrder = 10;

}  // namespace

bool RoleIconCell::init() {
  if (!RoleIcon::init()) return false;
  m_frame = addPicture(this, "touxiang/touxiangkuang2.png", {}, kFrameZOrder);
  m_frame->setVisible(false);
  return true;
}

void RoleIconCell::setSelect(bool selected) {
  m_selected = selected;
  m_frame->setVisible(selected);
}
