/*
 * Lays a head picture under a fixed frame, whose size becomes the widget's own.
 */
#include "ui/icons/RoleIcon.h"

#include "Public/PicturePaths.h"
#include "ui/icons/IconParts.h"

bool RoleIcon::init() {
  m_head = addPicture(this, {}, {}, 1);
  setSize(addPicture(this, "touxiang/touxiangkuang.png", {}, 2)->getSize());
  return true;
}

void RoleIcon::setIconId(int iconId) {
  m_iconId = iconId;
  m_head->loadTexture(GetRoleIconPath(iconId));
}
