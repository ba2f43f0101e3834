#pragma once

/// The nine tabs of the pet growth hub, one operation each, in the order of the hub's tab multiplexer. Openers in other
/// features name a tab with it through `openFeature(Feature::PetGrowthTab, tab)`.
enum SubViewType : int {
  SUBVIEW_JINHUA = 0,    ///< Evolve.
  SUBVIEW_JINJIE = 1,    ///< Advance.
  SUBVIEW_TUNSHI = 2,    ///< Devour: the tab the hub opens on.
  SUBVIEW_XUNLIAN = 3,   ///< Train.
  SUBVIEW_HUANYUAN = 4,  ///< Restore.
  SUBVIEW_PEIYANG = 5,   ///< Cultivate.
  SUBVIEW_WEIYANG = 6,   ///< Feed.
  SUBVIEW_WANSHUA = 7,   ///< Play.
  SUBVIEW_TUPO = 8,      ///< Break through.
};
inline constexpr int kSubViewCount = 9;
