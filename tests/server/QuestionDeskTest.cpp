// Customer service's desk on its own database: what the question box's forms get.

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include "sandbox/server/game/QuestionDesk.h"
#include "tests/harness/TemporaryFolder.h"

using namespace testing;
using namespace sandbox;

namespace {

using Form = QuestionDesk::Form;

// The desk is handed the time with each form, so the tests move it by adding seconds and do not
// wait.
constexpr std::int64_t kStart = 1'800'000'000;

// Each test gets a new fixture with its own folder and database, so an open question in one test
// cannot block a submission in another.
class Desk : public Test {
protected:
  void SetUp() override {
    std::string error;
    database = Database::open(folder.path(), error);
    ASSERT_TRUE(database) << error;
    // The desk works on the open database, so it is built only after the check that opening
    // succeeded.
    desk.emplace(*database);
  }

  /// The reply, parsed.
  rapidjson::Document ask(Form form, std::int64_t now = kStart) {
    // merge leaves keys that the form already has, so these ids are only defaults and a test can
    // name another player.
    form.merge(Form{{"zone_id", "2"}, {"server_id", "1"}, {"player_id", "100001"}});
    rapidjson::Document reply;
    reply.Parse(desk->serve(form, now).c_str());
    EXPECT_FALSE(reply.HasParseError());
    return reply;
  }
  int ret(Form form, std::int64_t now = kStart) { return ask(std::move(form), now)["ret"].GetInt(); }
  // The tests see 0 with no open question, 1 while it is handled and 2 once it is answered.
  int status(std::int64_t now = kStart) { return ask({{"func", "1"}}, now)["data"]["status"].GetInt(); }
  static Form submit(std::string question, std::string title = "2") {
    return {{"func", "2"}, {"title", std::move(title)}, {"question", std::move(question)}, {"player_name", "Robin"}};
  }

  // Members are destroyed in reverse order: the desk goes before the database it uses, and the
  // database before its folder.
  TemporaryFolder folder;
  std::unique_ptr<Database> database;
  std::optional<QuestionDesk> desk;
};

TEST_F(Desk, AQuestionIsHandledThenAnsweredAMinuteLaterAndAcknowledged) {
  EXPECT_EQ(status(), 0);
  EXPECT_EQ(ret(submit("Where are my 60 diamonds & 2 pets? 100% sure")), 0);
  // One second before the answer is due, the question must still be in state 1; the next request,
  // a second later, gets 2.
  const rapidjson::Document handled = ask({{"func", "1"}}, kStart + QuestionDesk::kSecondsToAnswer - 1);
  EXPECT_EQ(handled["data"]["status"].GetInt(), 1);
  EXPECT_EQ(handled["data"]["title"].GetInt(), 2);
  // Texts come back form-encoded: a space becomes +, the ampersand %26 and the percent sign %25.
  EXPECT_STREQ(handled["data"]["question"].GetString(), "Where+are+my+60+diamonds+%26+2+pets%3F+100%25+sure");
  EXPECT_FALSE(handled["data"].HasMember("answer"));

  const rapidjson::Document answered = ask({{"func", "1"}}, kStart + QuestionDesk::kSecondsToAnswer);
  EXPECT_EQ(answered["data"]["status"].GetInt(), 2);
  EXPECT_THAT(answered["data"]["answer"].GetString(), StartsWith("Thank+you"));
  const std::string id = std::to_string(answered["data"]["question_id"].GetInt());

  EXPECT_EQ(ret({{"func", "3"}, {"question_id", id}}), 0);
  EXPECT_EQ(status(), 0);
  EXPECT_EQ(ret({{"func", "3"}, {"question_id", id}}), 1) << "acknowledged once";
}

TEST_F(Desk, FormsThatCannotBeServedAreRefused) {
  // A form that is malformed gets 2, while a well-formed acknowledgement of a question that does
  // not exist gets 1. The value 1x shows that a number with trailing text does not pass as 1.
  const struct {
    Form form;
    int ret;
  } cases[] = {
      {{{"func", "9"}}, 2},
      {{{"func", "1x"}}, 2},
      {submit(""), 2},
      {submit(std::string(1024, 'a')), 2},
      {submit("Hello", "0"), 2},
      {submit("Hello", "5"), 2},
      {{{"func", "3"}, {"question_id", "1"}}, 1},
  };
  for (const auto& [form, expected] : cases) EXPECT_EQ(ret(form), expected) << form.at("func");
  // Goes to the desk directly because ask would fill in the missing player.
  rapidjson::Document reply;
  reply.Parse(desk->serve({{"func", "1"}}, kStart).c_str());
  EXPECT_EQ(reply["ret"].GetInt(), 2) << "who asks is named";
}

TEST_F(Desk, APlayerHasOneOpenQuestionAndAcknowledgesOnlyHisOwnAnswer) {
  ASSERT_EQ(ret(submit("First")), 0);
  EXPECT_EQ(ret(submit("Second")), 1);
  ASSERT_EQ(status(kStart + QuestionDesk::kSecondsToAnswer), 2);
  // The id is read with the clock back at kStart, which the desk accepts.
  const int id = ask({{"func", "1"}})["data"]["question_id"].GetInt();

  rapidjson::Document other;
  other.Parse(
      desk->serve(
              {{"func", "3"}, {"zone_id", "2"}, {"server_id", "1"}, {"player_id", "100002"}, {"question_id", std::to_string(id)}},
              kStart)
          .c_str());
  EXPECT_EQ(other["ret"].GetInt(), 1);
  // The clock stands at kStart again, before the answer was due, and the state is still 2: an
  // answer once given stays, and the stranger's attempt did not close it.
  EXPECT_EQ(status(), 2);
}

}  // namespace
