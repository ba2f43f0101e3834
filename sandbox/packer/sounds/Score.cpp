#include "sandbox/packer/sounds/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "sandbox/packer/core/Choice.h"
#include "sandbox/packer/core/Fields.h"

namespace packer {
namespace {

constexpr double kLongestSound = 120;
constexpr double kMostRepeats = 64;
constexpr double kDefaultStep = 0.1;
constexpr double kDefaultVolume = 0.3;
constexpr double kDefaultAttack = 0.005;
constexpr double kDefaultRing = 0.15;
constexpr double kDefaultCutoff = 6000;

/// How a voice sounds.
struct Instrument {
  const char* wave;
  double attack;
  double ring;
  double cutoff;
  double volume;
};

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) {
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

/// The pitch of a note such as "A4", "F#3" or "Bb5", in hertz.
std::optional<double> frequencyOf(std::string_view note) {
  constexpr std::string_view kSemitones = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  const size_t semitone = kSemitones.find(note.front());
  const std::string_view accidental = note.substr(1, note.size() - 2);
  if (note.size() < 2 || semitone == std::string_view::npos || note.back() < '0' || note.back() > '8') return std::nullopt;
  if (!accidental.empty() && accidental != "#" && accidental != "b") return std::nullopt;
  const int number = (note.back() - '0') * 12 + static_cast<int>(semitone) + (accidental == "#") - (accidental == "b");
  return 440 * std::exp2((number - kConcertA) / 12.0);
}

/// `pitch` is one note, or two with ">" between them for a slide.
std::optional<std::string> synthesisOf(const std::string& pitch, double seconds, const Instrument& instrument) {
  const std::vector<std::string> ends = split(pitch, '>');
  if (ends.empty() || ends.size() > 2) return std::nullopt;
  const std::optional<double> from = frequencyOf(ends.front()), to = frequencyOf(ends.back());
  if (!from || !to) return std::nullopt;

  // A slide that goes nowhere would come out silent. sox's smooth sweep ("/") holds every wave but the sine at one extreme, a
  // silent offset, so the others take its stepped one ("-").
  const bool smooth = std::string_view(instrument.wave) == "sine";
  const std::string hertz =
      *from == *to ? fmt::format("{:.2f}", *from) : fmt::format("{:.2f}{}{:.2f}", *from, smooth ? '/' : '-', *to);
  // Noise has no pitch of its own; the note says which band of it is heard.
  const std::string source = std::string_view(instrument.wave) == "noise" ? fmt::format("noise gain -6 bandpass {:.2f} 1q", *from)
                                                                          : fmt::format("{} {} gain -6", instrument.wave, hertz);
  const double total = seconds + instrument.ring, attack = std::min(instrument.attack, total / 2);
  // Two straight fades multiply into a curve, which dies away more as a string does.
  return fmt::format("synth {0:.4f} {1} lowpass {2:.0f} fade t {3:.4f} {0:.4f} {4:.4f} fade t 0 {0:.4f} {4:.4f}", total, source,
                     instrument.cutoff, attack, (total - attack) * 0.98);
}

Instrument readInstrument(Fields& fields, Problems& problems) {
  return {
      choose<const char*>(
          fields.find("wave"),
          {{"sine", "sine"}, {"triangle", "triangle"}, {"square", "square"}, {"saw", "sawtooth"}, {"noise", "noise"}}, problems),
      fields.number("attack", kDefaultAttack), std::clamp(fields.number("ring", kDefaultRing), 0.0, kLongestSound),
      fields.number("cutoff", kDefaultCutoff), fields.number("volume", 1)};
}

/// Adds one word of a voice, such as "C4+E4:2", and returns how long it lasts; nothing when it cannot be read.
std::optional<double> addBeat(Score& score, const std::string& word, double start, double step, const Instrument& instrument) {
  if (word == "|") return 0;
  const size_t colon = word.find(':');
  const double seconds = step * (colon == std::string::npos ? 1 : std::atof(&word[colon + 1]));
  if (!(seconds > 0)) return std::nullopt;
  for (const std::string& pitch : split(word.substr(0, colon), '+')) {
    if (pitch == "-") continue;
    const std::optional<std::string> synthesis = synthesisOf(pitch, seconds, instrument);
    if (!synthesis) return std::nullopt;
    score.notes.push_back({start, instrument.volume, *synthesis});
  }
  return seconds;
}

void addVoice(Score& score, const Json& voice, double step, Problems& problems) {
  Fields fields(voice, problems);
  const Instrument instrument = readInstrument(fields, problems);
  const Json* notes = fields.require("notes", Json::Type::String);
  double time = 0;
  for (double repeats = std::min(fields.number("repeat", 1), kMostRepeats); notes && repeats > 0; --repeats) {
    for (const std::string& word : split(notes->text(), ' ')) {
      const std::optional<double> seconds = addBeat(score, word, time, step, instrument);
      if (!seconds) problems.report(notes->place(), inQuotes(word) + " is no note");
      time += seconds.value_or(0);
    }
  }
  score.seconds = std::max(score.seconds, time);
  fields.rejectOthers();
}

}  // namespace

Score readScore(const Json& recipe, const Styles& styles, Problems& problems) {
  Fields fields(recipe, problems);
  Score score;
  score.volume = fields.number("volume", kDefaultVolume);
  score.loops = fields.flag("loop");
  const double step = fields.number("step", kDefaultStep);
  for (const Json& voice : fields.items("voices")) {
    if (const std::optional<Json> styled = styles.apply(voice)) addVoice(score, *styled, step, problems);
  }
  fields.rejectOthers();
  if (score.notes.empty() || score.seconds > kLongestSound) {
    problems.report(recipe.place(), "a sound needs \"voices\" with notes, and may last two minutes at most");
    score.notes.clear();
  }
  return score;
}

}  // namespace packer
