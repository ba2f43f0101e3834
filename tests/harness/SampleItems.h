#pragma once

// Items and creatures of the sample package that tests on both sides name. Its tables hold them; these are their ids.

// Creatures.
inline constexpr int kWickpaw = 6001;  // the first form of a family of three
inline constexpr int kKilnstripe = 6003;
inline constexpr int kTindertail = 6004;
inline constexpr int kLostBoar = 6016;
inline constexpr int kPrimeKilnstripe = 6103;

// Items.
inline constexpr int kMoonseed = 30020;
inline constexpr int kCrystalBox = 30050;
inline constexpr int kGrowthCrystal = 30025;
inline constexpr int kRadiantCrystal = 30026;
inline constexpr int kSunstone = 30030;
inline constexpr int kBundle = 30051;
inline constexpr int kOldChest = 30052;
inline constexpr int kBrassKey = 30053;
inline constexpr int kKeepsake = 30057;
inline constexpr int kApple = 30081;
inline constexpr int kYarn = 30091;  // 10 bond, tripled up to bond level 20
