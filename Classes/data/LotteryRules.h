#pragma once

#include <string_view>

/// The capsule machine's draws, as the client prices them and the server grants them.

/// The anger gauge is full at this, and then the diamond side offers its free draw.
inline constexpr int kFullAnger = 10000;
/// The gold side's single draw while the player holds a lucky ticket; the other draws are named by constants.
inline constexpr int kTicketLotteryId = 6;

/// One row of the lottery table. A blank one for an id that the table lacks.
struct LotteryDraw {
  int prop_id = 0;  ///< What is paid; an item id up to 99 is a `MoneyType`.
  int prop_number = 0;
  int pet_count = 0;
  int anger = 0;     ///< Added to the gauge.
  int pet_coin = 0;  ///< Given besides the pets.
};

const LotteryDraw& lotteryDraw(int lotteryId);
/// The lottery id that a constant names: "friendly_single_id", "diamond_multi_id", "anger_lottery_id" and the like.
int lotteryIdOf(std::string_view constant);
