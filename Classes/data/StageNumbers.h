#pragma once

#include <algorithm>
#include <array>

#include "data/Config.h"
#include "data/GlodalTollgate.h"
#include "data/StageRules.h"

// How stage ids fall into chapters. Every third ordinary stage is a key stage, which earns stars and can be played again; the
// elite stages take the places of these on the map.

inline constexpr int kKeyStagesPerChapter = 6;
inline constexpr int kKeyStageSpacing = 3;

inline int chapterCount() { return Config::getInstence()->getConstDataInt("chapter_max"); }
inline int lastNormalStage() { return kNormalStageBase + kNormalStagesPerChapter * chapterCount(); }
inline int lastEliteStage() { return kEliteStageBase + kEliteStagesPerChapter * chapterCount(); }
inline bool isInEliteRange(int stage) { return stage > lastNormalStage() && stage <= lastEliteStage(); }

/// The stage at a place, from 0, on a chapter's map.
constexpr int stageAtPlace(bool elite, int chapter, int place) {
  return elite ? kEliteStageBase + 1 + kEliteStagesPerChapter * (chapter - 1) + place / kKeyStageSpacing
               : kNormalStageBase + 1 + kNormalStagesPerChapter * (chapter - 1) + place;
}

/// Negative for the ids that stand for "none yet".
constexpr int placeOfStage(bool elite, int stage) {
  return elite ? (stage - kEliteStageBase - 1) % kEliteStagesPerChapter * kKeyStageSpacing
               : (stage - kNormalStageBase - 1) % kNormalStagesPerChapter;
}

constexpr std::array<int, kKeyStagesPerChapter> keyStagesOf(bool elite, int chapter) {
  std::array<int, kKeyStagesPerChapter> stages{};
  for (int i = 0; i < kKeyStagesPerChapter; ++i) stages[i] = stageAtPlace(elite, chapter, i * kKeyStageSpacing);
  return stages;
}

/// The first chapter for an id that belongs to none.
inline int chapterOf(int stage) { return std::max(CGlodalTollgate::GetInstance()->GetData(Enum_chapter_id, stage), 1); }
/// The player's best result.
inline int starsOn(int stage) { return std::clamp(CGlodalTollgate::GetInstance()->GetData(Enum_max_star, stage), 0, kMostStars); }
