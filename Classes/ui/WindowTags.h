#pragma once

// The tags, and so the z-orders, of the kit's windows.
inline constexpr int TAG_HELP_BOOK = 3000;
inline constexpr int TAG_GROUP_TIP = 9992;
inline constexpr int TAG_DROP_SOURCE = 9993;
inline constexpr int TAG_VIP_DIAMOND_ALERT = 9994;
inline constexpr int TAG_PET_BAG_FULL = 9995;
inline constexpr int TAG_TEXT_TIP = 9996;
inline constexpr int TAG_REWARD_POPUP = 9997;
inline constexpr int TAG_ITEM_TIP = 9998;
inline constexpr int TAG_MESSAGE_DIALOG = 10000;
/// The prompt and the stamina-potion pop-up use it too.
inline constexpr int TAG_NEWBIE_GUIDE = 9999999;
inline constexpr int TAG_LEVEL_UP = 99999999;

// The feature windows that other features look for or close.
inline constexpr int TAG_GYM_DUNGEON = 299999;
inline constexpr int TAG_TOWER_SCREEN = 499999;
inline constexpr int TAG_DAILY_DUNGEON = 799999;
inline constexpr int TAG_SWEEP_RESULT = 899997;
inline constexpr int TAG_STAGE_FAVOURITES = 899998;
inline constexpr int TAG_STAGE_HUB = 899999;
inline constexpr int TAG_BATTLE_LAYER = 999999;
inline constexpr int TAG_BATTLE_RESULT = 9999990;
inline constexpr int TAG_GUILD_WINDOW = 53;
inline constexpr int TAG_LEGEND_EVENT_SCREEN = 289999;
inline constexpr int TAG_CATCH_CONTEST = 319999;
inline constexpr int PVP_LAYER_TAG = 599999;
inline constexpr int TAG_OCCUPATION_SCREEN = 989999;
inline constexpr int TAG_TEAM_BATTLE = 999989;
inline constexpr int TAG_WELFARE = 48;
inline constexpr int TAG_VIP_SCREEN = 199999;

// Touch priorities. The lowest is served first, whatever the z-order; most windows keep the engine's 0.
inline constexpr int kLevelUpPriority = -12800;
inline constexpr int kModalPriority = -1280;
inline constexpr int kDialogPriority = -1;
inline constexpr int kCurrencyBarPriority = 100;
