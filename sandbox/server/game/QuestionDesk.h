#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sandbox/server/game/Database.h"

namespace sandbox {

/// Customer service, as the question box reaches it: a form in, a JSON text out. A player has one open question at a time;
/// the desk answers it a minute after it was asked, when the player next looks, and forgets it once he has read the answer.
///
/// The service knows players by the ids in the form, which it takes as they come, as the real one does.
class QuestionDesk {
public:
  using Form = std::map<std::string, std::string>;

  static constexpr std::int64_t kSecondsToAnswer = 60;

  explicit QuestionDesk(Database& database) : m_database(database) {}

  /// `now` is the server's time, in seconds.
  std::string serve(const Form& form, std::int64_t now);

private:
  Database& m_database;
};

}  // namespace sandbox
