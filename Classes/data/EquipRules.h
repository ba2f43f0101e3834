#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/EquipConfig.h"

// The rules of the forge that its screens and the server both keep.

/// A value that grows by `grow` a level, worked out in 64 bits and kept within an int, since the level may come from a server
/// that lies.
constexpr int grownValue(std::int64_t base, std::int64_t grow, std::int64_t level) {
  return static_cast<int>(std::clamp<std::int64_t>(base + grow * level, INT32_MIN, INT32_MAX));
}

/// A piece cannot be enhanced past its owner's level.
constexpr bool isEnhanceCapped(int enhanceLevel, int playerLevel) { return enhanceLevel >= playerLevel; }

/// The refine tab lists pieces of this quality or better, until their last refine.
inline constexpr int kPurifyMinQuality = 7;
inline constexpr int kPurifyMaxLevel = 25;
constexpr bool canPurify(int quality, int refineLevel) { return quality >= kPurifyMinQuality && refineLevel < kPurifyMaxLevel; }

/// What the next refine of a piece at `refineLevel` costs: gold, the refine material, and at every fifth step spare copies of
/// the piece itself (1 piece at level 4, up to 5 at level 24).
inline constexpr int kPurifyMaterialId = 30106;
constexpr std::int64_t purifyGoldPrice(int refineLevel) { return std::int64_t{refineLevel + 1} * 1'000'000; }
constexpr int purifyMaterialNeed(int refineLevel) { return (refineLevel + 1) * 20; }
constexpr bool isPurifyStageStep(int refineLevel) { return refineLevel % 5 == 4; }
constexpr int purifyPiecesNeed(int refineLevel) { return isPurifyStageStep(refineLevel) ? (refineLevel + 1) / 5 : 0; }
/// An awakening stage every five refine levels, 0 to 5.
inline constexpr int kPurifyLevelsPerStage = 5;
constexpr int purifyStage(int refineLevel) { return refineLevel / kPurifyLevelsPerStage; }
constexpr int purifyLevelsToNextStage(int refineLevel) { return kPurifyLevelsPerStage - refineLevel % kPurifyLevelsPerStage; }
/// A spare copy that a fifth step may eat: another piece of the same kind, never refined, and worn by nobody.
constexpr bool isPurifyPiece(int pieceId, int pieceConfig, int pieceRefineLevel, bool pieceWorn, int targetId, int targetConfig) {
  return pieceId != targetId && pieceConfig == targetConfig && pieceRefineLevel == 0 && !pieceWorn;
}

/// How an enchant is paid for: `CEquipSophi`'s `money_type`.
enum class SophiMoney : int { Gold = 1, Diamonds = 2 };
/// One enchant, or ten in one request.
constexpr bool isSophiTimes(int times) { return times == 1 || times == 10; }

/// The constant that names the enchant stone of an element; none for an element outside the table. Element 0 has an empty key,
/// whose constant is 0: no stone.
constexpr std::optional<std::string_view> sophiStoneKey(int element) {
  constexpr std::array<std::string_view, 8> kKeys{"",
                                                  "sophi_stone_normal",
                                                  "sophi_stone_fire",
                                                  "sophi_stone_water",
                                                  "sophi_stone_grass",
                                                  "sophi_stone_wind",
                                                  "sophi_stone_elect",
                                                  "sophi_stone_ground"};
  if (element < 0 || element >= static_cast<int>(kKeys.size())) return std::nullopt;
  return kKeys[static_cast<std::size_t>(element)];
}

/// The enchant points that the next star needs; the last threshold once all three are reached.
constexpr int nextSophiThreshold(const EquipConfig& row, int points) {
  if (points < row.need_stone_number1) return row.need_stone_number1;
  if (points < row.need_stone_number2) return row.need_stone_number2;
  return row.need_stone_number3;
}

/// A bar's share, 0 to 100. A whole of 0 or less is a bar already full, so that nothing divides by it.
constexpr int percentOf(int part, int whole) {
  if (whole <= 0) return 100;
  return static_cast<int>(std::clamp(static_cast<long long>(part) * 100 / whole, 0LL, 100LL));
}
