/*
 * Checks packed sounds by decoding them and measuring the samples: length from their number,
 * volume from their peaks and pitch from how often the wave rises through zero. The first tests
 * write a recipe and measure what the packer makes of it, while the last one measures the MP3
 * files of the resource folder. Both ways lead through decode() and upwardCrossings().
 */
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <set>

#include <fmt/core.h>

#include "sandbox/packer/sounds/Sox.h"
#include "tests/packer/Packing.h"

using testing::IsEmpty;

namespace {

// Sets the rate that decode() asks for and turns seconds into sample positions in the tests, so
// both change together.
constexpr int kRate = 8000;

/// An MP3 file's samples, at `kRate`.
std::vector<float> decode(const std::string& mp3) {
  // If the conversion fails, the result is an empty list, not an error, so callers have to check
  // the size.
  const std::string bytes = packer::runSox("-t mp3 - -r " + std::to_string(kRate) + " -t f32 -", mp3).value_or("");
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

// A plain wave rises through zero once in a period, so the count over a stretch divided by its
// seconds is the pitch in hertz. The end is cut to the samples there are, and an empty list gives
// 0.
int upwardCrossings(const std::vector<float>& samples, size_t from, size_t to) {
  int crossings = 0;
  for (size_t index = from; index + 1 < std::min(to, samples.size()); ++index)
    crossings += samples[index] < 0 && samples[index + 1] >= 0;
  return crossings;
}

TEST_F(Packing, ANoteHasItsPitchLengthAndVolume) {
  source("hub/sounds.json", R"({"a.mp3": {"step": 0.5, "volume": 0.4, "voices": [{"notes": "- A4:2", "ring": 0}]}})");
  ASSERT_THAT(run(), IsEmpty());
  const std::vector<float> samples = decode(*output("a.mp3"));

  // A rest of one step and a note of two, at 0.5 s a step, last 1.5 s.
  EXPECT_NEAR(samples.size(), 1.5 * kRate, 0.15 * kRate);
  EXPECT_NEAR(*std::ranges::max_element(samples), 0.4, 0.05);
  EXPECT_LT(*std::max_element(samples.begin(), samples.begin() + kRate * 4 / 10), 0.01);
  // Half a second from the middle of the note, away from its start and end: A4 is 440 Hz, which
  // makes 220 waves.
  EXPECT_NEAR(upwardCrossings(samples, kRate * 6 / 10, kRate * 11 / 10), 440 / 2, 2);
}

TEST_F(Packing, ASlideSwingsThroughItsPitchesInEveryWave) {
  for (const char* wave : {"sine", "triangle", "square", "saw"}) {
    source("hub/sounds.json",
           fmt::format(R"({{"a.mp3": {{"step": 1, "volume": 0.5, "voices": [{{"wave": "{}", "notes": "A5>A3"}}]}}}})", wave));
    ASSERT_THAT(run(), IsEmpty()) << wave;
    const std::vector<float> samples = decode(*output("a.mp3"));
    ASSERT_GT(samples.size(), kRate / 2) << wave;
    EXPECT_LT(*std::ranges::min_element(samples), -0.3) << wave;
    EXPECT_GT(*std::ranges::max_element(samples), 0.3) << wave;
    // From 880 Hz down to 220: the first tenth of a second holds more waves than the last one.
    EXPECT_GT(upwardCrossings(samples, 0, kRate / 10), 40) << wave;
    // A steady 880 Hz would give 88 waves in a tenth of a second and a steady 220 Hz 22, so 40
    // lies between a high and a low pitch.
    EXPECT_LT(upwardCrossings(samples, kRate * 8 / 10, kRate * 9 / 10), 40) << wave;
  }
}

/// Every sound of the sample package is heard: loud enough, never clipped, swinging around silence, and as long as its use.
TEST(SamplePackage, EverySoundIsHeardAndFitsItsUse) {
  // File names without extension. These may last 5 to 60 seconds and any other sound 0.1 to 3, so
  // a new long tune has to be entered here.
  const std::set<std::string> tunes{"Music_title", "Music_main", "Music_battle1", "Music_battle2", "Music_battleVictory"};
  int sounds = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TESSAN_RESOURCES)) {
    std::string extension = entry.path().extension();
    std::ranges::transform(extension, extension.begin(), [](char letter) { return std::tolower(letter); });
    if (extension != ".mp3") continue;
    ++sounds;
    const std::string name = entry.path().stem();
    SCOPED_TRACE(name);
    const std::vector<float> samples = decode(packer::readFile(entry.path()).value_or(""));
    // Stops the test at once, since the lowest and highest of no samples are undefined and the
    // mean would divide by zero.
    ASSERT_FALSE(samples.empty());

    const double seconds = static_cast<double>(samples.size()) / kRate;
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    if (tunes.contains(name)) {
      EXPECT_TRUE(seconds >= 5 && seconds <= 60) << seconds << " s";
    } else {
      EXPECT_TRUE(seconds >= 0.1 && seconds <= 3) << seconds << " s";
    }
    // Takes the weaker side, so the wave must reach 0.05 both above and below zero; the next check
    // takes the stronger one.
    EXPECT_GT(std::min(highest, -lowest), 0.05f);
    EXPECT_LT(std::max(highest, -lowest), 0.95f);
    EXPECT_LT(std::abs(mean), 0.01);
    EXPECT_GT(upwardCrossings(samples, 0, samples.size()), 30 * seconds);
  }
  // Without this, a folder with no sounds in it would pass, as the loop would have checked
  // nothing.
  EXPECT_GT(sounds, 20);
}

}  // namespace
