#pragma once

#include <string>
#include <vector>

/// The packs that the top-up screen sells, and what each brings. The client shows them and the server credits them.

/// One purchasable pack. A month card (`special` 1) also brings thirty days of its daily diamonds.
struct tagPayInfo {
  int icon_id = 0;
  int special = 0;
  int add_diamond = 0;        ///< The bonus once the player has topped up before.
  int first_add_diamond = 0;  ///< The bonus of the first top-up.
  int config_id = 0;
  int money = 0;  ///< In the channel's currency.
  int base_diamond = 0;
  std::string name;
  std::string picture;  ///< Of a pack of the second list.
};

inline constexpr int kMonthCardPack = 1;
inline constexpr int kMonthCardDays = 30;
/// A month card cannot be bought while more days than this are left on it.
inline constexpr int kMonthCardRenewalDays = 2;

/// The packs of the top-up list, in the table's order.
const std::vector<tagPayInfo>& payPacks();
/// The packs of the second list that belong to one class.
std::vector<tagPayInfo> otherPayPacks(int classId);
/// A pack of either list by its id; null for none.
const tagPayInfo* findPayPack(int configId);
/// A pack of the top-up list at this price; null for none. Channel payments name only their price.
const tagPayInfo* payPackAtPrice(int money);
/// The diamonds that buying the pack brings.
int diamondsOf(const tagPayInfo& pack, bool isFirstTopUp);

/// What a channel's payment of one unit of its currency brings.
inline constexpr int kDiamondsPerUnitPaid = 10;
