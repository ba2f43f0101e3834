/*
 * Turns a form into a JSON reply within one call: it reads who asks, loads that player's open
 * question and then branches by the function asked for. Questions live in the database, and the
 * desk keeps nothing between calls. No timer answers them: a state query does so when it finds
 * that the question has waited long enough.
 */
#include "sandbox/server/game/QuestionDesk.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "Public/TextCodec.h"
#include "data/QuestionRules.h"

namespace sandbox {
namespace {

using namespace questions;

// kBadForm is for a form that lacks a field or has one out of range, kRefused for a request that
// the stored state does not allow. An acknowledgement without a readable id also gets kRefused.
enum Ret { kOk = 0, kRefused = 1, kBadForm = 2 };

/// What the form's encoding lets through within the box's limit.
constexpr std::size_t kLongestQuestion = 1023;

/// By category: top-up, fault report, suggestion, other.
constexpr const char* kAnswers[kCategories] = {
    "Thank you for writing. Diamonds from a top-up reach you at your next login; if they have not, tell us the order's time "
    "and we will look it up.",
    "Thank you for the report. We have passed it to the developers, and a fix will come with a coming update.",
    "Thank you for the suggestion. The team reads every one, and the good ones find their way into the game.",
    "Thank you for writing. We have read your question and noted it; enjoy your journey, trainer!"};

// The whole text must be one int: "12" gives 12, while "12a", " 12", "+12", an empty text and a
// number too big for an int give none, as a missing key does.
std::optional<int> number(const QuestionDesk::Form& form, const char* key) {
  const auto found = form.find(key);
  if (found == form.end()) return std::nullopt;
  const std::string& text = found->second;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A missing key and an empty value look the same to the caller.
std::string text(const QuestionDesk::Form& form, const char* key) {
  const auto found = form.find(key);
  return found == form.end() ? std::string() : found->second;
}

// The constructor opens the JSON object and finish() closes it, so further keys go through
// writer() in between, and finish() is called once, at the end.
class Reply {
public:
  Reply(int ret, const char* message) {
    m_writer.StartObject();
    m_writer.Key("ret");
    m_writer.Int(ret);
    m_writer.Key("msg");
    m_writer.String(message);
  }
  rapidjson::Writer<rapidjson::StringBuffer>& writer() { return m_writer; }
  std::string finish() {
    m_writer.EndObject();
    return m_buffer.GetString();
  }

private:
  // Declared before the writer, which is built on it: members are initialized in the order of
  // their declaration.
  rapidjson::StringBuffer m_buffer;
  rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};

/// A reply without data.
std::string plain(int ret, const char* message) { return Reply(ret, message).finish(); }

// Without a question, the data holds only a status of 0.
void writeQuestion(rapidjson::Writer<rapidjson::StringBuffer>& out, const std::optional<Question>& question) {
  out.Key("data");
  out.StartObject();
  out.Key("status");
  out.Int(question ? question->status : 0);
  if (question) {
    out.Key("question_id");
    out.Int(question->id);
    out.Key("title");
    out.Int(question->title);
    out.Key("question");
    out.String(UrlEncode(question->text).c_str());
    // Until the question is answered, the key is left out rather than sent empty.
    if (question->status >= Question::kAnswered) {
      out.Key("answer");
      out.String(UrlEncode(question->answer).c_str());
    }
  }
  out.EndObject();
}

}  // namespace

std::string QuestionDesk::serve(const Form& form, std::int64_t now) {
  const std::optional<int> func = number(form, "func");
  const std::optional<int> zone = number(form, "zone_id");
  const std::optional<int> server = number(form, "server_id");
  const std::optional<int> player = number(form, "player_id");
  // Tests only whether each number could be read, so an id of 0 passes.
  if (!func || !zone || !server || !player) return plain(kBadForm, "the form lacks who asks");
  const Asker asker{*zone, *server, *player};
  std::optional<Question> open = m_database.openQuestion(asker);

  switch (*func) {
    case kStateQuery: {
      // Asked at 1000, a question is answered by the first query from 1060 on; at 1059 it still
      // waits.
      if (open && open->status == Question::kBeingHandled && now - open->askedAt >= kSecondsToAnswer) {
        // Categories count from 1 and the array from 0. The clamp keeps a stored category outside
        // the range from reading past the array.
        const std::string answer = kAnswers[std::clamp(open->title, 1, kCategories) - 1];
        // Loaded again so that the reply carries the new status and the answer. If the answer
        // can't be stored, the reply shows the question as it was, and the next query tries again.
        if (m_database.answerQuestion(open->id, answer)) open = m_database.openQuestion(asker);
      }
      Reply reply(kOk, "ok");
      writeQuestion(reply.writer(), open);
      return reply.finish();
    }
    case kSubmit: {
      const std::optional<int> title = number(form, "title");
      const std::string question = text(form, "question");
      if (!title || *title < 1 || *title > kCategories) return plain(kBadForm, "no such category");
      // The size is in bytes, not characters: 1023 pass, 1024 do not.
      if (question.empty() || question.size() > kLongestQuestion) return plain(kBadForm, "the question is empty or too long");
      // Comes after the checks of the form, so a bad form is reported as such even while a
      // question is open.
      if (open) return plain(kRefused, "a question is already open");
      Question asked;
      asked.title = *title;
      asked.text = question;
      asked.askedAt = now;
      // An id of 0 means that nothing was stored.
      const int id = m_database.addQuestion(asker, asked, text(form, "player_name"));
      return id != 0 ? plain(kOk, "received") : plain(kRefused, "the question could not be kept");
    }
    case kAcknowledge: {
      const std::optional<int> id = number(form, "question_id");
      if (!id || !m_database.acknowledgeQuestion(asker, *id)) return plain(kRefused, "no such answered question");
      return plain(kOk, "acknowledged");
    }
    default: return plain(kBadForm, "no such function");
  }
}

}  // namespace sandbox
