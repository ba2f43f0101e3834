#pragma once

/// What the client and the server agree on about the activities of the calendar.

/// The activity types that the calendar gives its activities and that the hall's panels are chosen by.
enum ActivityType : int {
  /// The lottery auction, whose definition lists the lots of table st_auction_lot.
  kAuctionActivity = 11,
  /// The give-away, whose definition lists the days of table st_give_day for levels 1 to 80.
  kGiveAwayActivity = 15,
  /// The festive socks.
  kSocksActivity = 14,
  kOffGoodsActivity = 16,
  kSpecialDungeonActivity = 17,
  /// This type and every one after it is run by a script of the activity package.
  kFirstScriptedActivity = 28,
  kLuckyWheelActivity = 41,
  kEnchantPaybackActivity = 42,
};

/// An auction ticket costs this many diamonds and gives this many pet coins beside its chance.
inline constexpr int kAuctionTicketPrice = 10;
inline constexpr int kPetCoinsPerAuctionTicket = 20;

/// The festive socks' reward is ready at this many points.
inline constexpr int kSocksPointsOfTheReward = 1000;

/// The state of the off goods that `SOffGoods` gives: not open, bought by the player, or on sale to the player.
enum OffGoodsState : int { kOffGoodsNotOpen = 0, kOffGoodsBought = 1, kOffGoodsOnSale = 2 };
