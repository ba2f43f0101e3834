#pragma once

/// What one window or store can tell the others over the event bus. An event carries nothing: listeners read the stores.
enum QorEvent : int {
  EVENT_PET_CHANGED = 0,
  EVENT_EQUIP_CHANGED = 1,
  EVENT_NEW_CONTENT = 2,  ///< Currencies, items, pets or chat changed: bars and red points refresh.
  EVENT_GIFT_TABS = 3,
  EVENT_NAME_CHANGED = 4,
  EVENT_ICON_CHANGED = 5,
  EVENT_SERVER_LIST_LOADED = 6,
  EVENT_TASK_GOTO_TOWER = 7,
  EVENT_PET_GROWTH_CLOSED = 8,
  EVENT_EQUIP_STRENGTH_CLOSED = 9,
  EVENT_ACTIVITY_CLOSE = 10,
  EVENT_ACTIVITIES_LOADED = 11,
  EVENT_TASK_GOTO_PAVILION = 12,
  EVENT_REWARD_ONE_MORE = 13,
  EVENT_ENTER_FOREGROUND = 14,
  EVENT_PROP_USED = 15,
};
