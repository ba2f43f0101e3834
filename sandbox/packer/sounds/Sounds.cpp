/*
 * Turns the recipes of the sounds.json files into MP3 files of the package. Every score goes to
 * the package as a fingerprint and a function that renders it. Rendering runs sox once for each
 * distinct synthesis, adds the raw samples up in memory, scales them, and runs sox again to encode
 * the result.
 */
#include "sandbox/packer/sounds/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "sandbox/packer/sounds/Score.h"
#include "sandbox/packer/sounds/Sox.h"

namespace packer {
namespace {

using Samples = std::vector<float>;

constexpr int kSampleRate = 22050;
const std::string kRate = "-r " + std::to_string(kSampleRate);
// Describes the output of synthesise and the input of render alike. Raw samples carry no header,
// so both sides must name the same rate, channel and type.
const std::string kRawStream = kRate + " -c 1 -t f32 - ";

size_t samplesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

std::optional<Samples> synthesise(const std::string& effects) {
  const std::optional<std::string> bytes = runSox(kRate + " -n " + kRawStream + effects);
  if (!bytes || bytes->empty()) return std::nullopt;
  Samples samples(bytes->size() / sizeof(float));
  std::memcpy(samples.data(), bytes->data(), samples.size() * sizeof(float));
  return samples;
}

std::optional<Samples> mix(const Score& score) {
  // The extra sample keeps the mix from being empty at 0 seconds, which the modulo below and the
  // search for the peak rely on.
  Samples mixed(samplesIn(score.seconds) + 1);
  std::map<std::string, std::optional<Samples>> synthesised;
  for (const Score::Note& note : score.notes) {
    std::optional<Samples>& samples = synthesised[note.synthesis];
    if (!samples) samples = synthesise(note.synthesis);
    if (!samples) return std::nullopt;
    size_t position = samplesIn(note.start);
    // Without a loop the mix grows to hold the whole note, so the modulo never wraps. In a loop
    // the tail lands on the beginning: with 22051 samples, position 22051 becomes 0.
    if (!score.loops) mixed.resize(std::max(mixed.size(), position + samples->size()));
    for (const float sample : *samples) mixed[position++ % mixed.size()] += sample * static_cast<float>(note.volume);
  }
  return mixed;
}

void normalise(Samples& samples, double volume) {
  const float peak = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
  // Silence has no peak to divide by and stays as it is.
  if (peak == 0) return;
  for (float& sample : samples) sample *= static_cast<float>(volume) / peak;
}

std::optional<std::string> render(const Score& score) {
  std::optional<Samples> samples = mix(score);
  if (!samples) return std::nullopt;
  normalise(*samples, score.volume);
  return runSox(kRawStream + "-t mp3 -C 64.7 -",
                {reinterpret_cast<const char*>(samples->data()), samples->size() * sizeof(float)});
}

std::string fingerprintOf(const Score& score) {
  // Holds all that mix and render read of the score. Anything new that they read belongs here too.
  Json all = Json::array({TESSAN_SOUNDS_DIGEST, score.seconds, score.volume, score.loops});
  for (const Score::Note& note : score.notes) all.push(Json::array({note.start, note.volume, note.synthesis}));
  return all.dump();
}

void addSound(Job& job, const std::string& path, const Score& score, const Place& origin) {
  // The function has its own score and origin but refers to the job, which must outlive it.
  job.package.make(path, fingerprintOf(score), origin, [score, origin, &job] {
    std::optional<std::string> bytes = render(score);
    if (!bytes) job.problems.report(origin, "sox, with its MP3 format, is missing or refused this sound");
    return bytes;
  });
}

}  // namespace

void packSounds(Job& job, const Families& families) {
  std::vector<Json> files = job.sources.readObjects("sounds.json");
  Styles styles("style", {"voices"}, job.problems);
  // Styles of all files are gathered before the first recipe is expanded, so a recipe may use a
  // style from a later file.
  for (Json& file : files) styles.addAll(file.take("styles"));

  for (const Json& file : files) {
    for (const auto& [path, recipe] : families.expand(file)) {
      const std::optional<Json> styled = styles.apply(recipe);
      const Score score = styled ? readScore(*styled, styles, job.problems) : Score{};
      if (!score.notes.empty()) addSound(job, path, score, recipe.place());
    }
  }
}

}  // namespace packer
