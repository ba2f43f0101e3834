/*
 * Takes the question box through its states, from asking to waiting to answered and back to
 * asking, by tapping its widgets and reading what they show. Opening the box asks the desk for the
 * state, so whatever a test wants the desk to say or to fail must be set up before that. The first
 * fixture talks to the harness's server; the second points the content server at a small HTTP
 * service inside the test, which hands out scripted replies and records the forms it got.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "Chat/QandALayer.h"
#include "data/Config.h"
#include "data/Language.h"
#include "engine/ui/Widgets.h"
#include "shell/Channels.h"
#include "tests/harness/game/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr double kSlideSeconds = 0.9;

/// On a channel that offers the question box in its quick menu.
class QuestionBox : public GameTest {
protected:
  void SetUp() override {
    start(veteran());
    Config::getInstence()->setSDK_platform(kChannelPlain);
  }
  // Config is one shared object, so the channel set for these tests would otherwise carry over
  // into the tests that run after them.
  void TearDown() override { Config::getInstence()->setSDK_platform(kChannelOwnPayPage); }

  QandALayer* box() { return window<QandALayer>(); }
  void openBox() {
    // The menu may still be out from an earlier opening, and then its button can be tapped at
    // once. Otherwise the slide has to end first. A failed assertion in this helper ends the
    // helper alone, not the test that called it.
    if (!canTap("Button_kefu")) {
      tap("Button_FastOpen");
      advance(kSlideSeconds);
    }
    tap("Button_kefu");
    ASSERT_TRUE(advanceUntil([this] { return isOpen<QandALayer>() && !isWaiting(); }, 5));
  }
  void closeBox() {
    tap("Button_close");
    frame();
    ASSERT_FALSE(isOpen<QandALayer>());
  }
  void awaitReply() {
    ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }, 5));
  }
  std::string question() { return static_cast<TextField*>(widget("TextField_question"))->getStringValue(); }
  // The label has no name to look up, so the first Label among the view's children is taken. The
  // "?" tells a missing label from an empty answer.
  std::string answer() {
    const Node* view = widget("ScrollView_answer");
    for (const Node* child : view->getChildren()) {
      if (const auto* label = dynamic_cast<const Label*>(child)) return label->getStringValue();
    }
    return "?";
  }
  bool isSelected(const char* box) { return static_cast<CheckBox*>(widget(box))->getSelectedState(); }
  std::vector<bool> categories() {
    return {isSelected("CheckBox_chongzhi"), isSelected("CheckBox_bug"), isSelected("CheckBox_jianyi"),
            isSelected("CheckBox_qita")};
  }
};

TEST_F(QuestionBox, AQuestionIsAskedAnsweredByTheDeskAndAcknowledged) {
  openBox();
  EXPECT_EQ(box()->state(), QA_STATE_ASK);
  EXPECT_THAT(categories(), ElementsAre(true, false, false, false));
  EXPECT_FALSE(canTap("Button_iknow"));
  shot("question-box");

  tap("CheckBox_bug");
  tap("CheckBox_bug");
  EXPECT_THAT(categories(), ElementsAre(false, true, false, false)) << "the chosen box stays chosen";
  // The ampersand, equals sign, percent sign, plus and spaces all have a meaning in a form, so the
  // text comes back whole only if the box escapes them.
  const std::string asked = "Lost 60 diamonds & 2 pets = 100% + more";
  tap("TextField_question");
  type(asked);
  tap("Button_tijiao");
  awaitReply();
  EXPECT_EQ(box()->state(), QA_STATE_WAIT);
  EXPECT_EQ(question(), asked) << "as the desk keeps it";
  EXPECT_EQ(answer(), lang("QA_question_dealing"));
  EXPECT_TRUE(isShown(widget("Image_dengdai")));
  EXPECT_FALSE(canTap("Button_tijiao"));
  shot("question-box-waiting");

  closeBox();
  // The desk's answer takes time to come, and the box learns of it by asking again when it is
  // reopened.
  skipTime(60);
  openBox();
  EXPECT_EQ(box()->state(), QA_STATE_ANSWERED);
  EXPECT_THAT(answer(), StartsWith("Thank you for the report."));
  EXPECT_THAT(categories(), ElementsAre(false, true, false, false));
  EXPECT_FALSE(isShown(widget("Image_dengdai")));
  shot("question-box-answered");

  tap("Button_iknow");
  awaitReply();
  EXPECT_EQ(box()->state(), QA_STATE_ASK);
  EXPECT_EQ(box()->questionId(), 0);
  EXPECT_EQ(question(), "");
  EXPECT_EQ(answer(), "");
  EXPECT_TRUE(canTap("Button_tijiao"));
}

TEST_F(QuestionBox, AFailedTransferHidesTheSpinnerAndLeavesTheBoxUsable) {
  // This has to come before the opening, whose own request is the one that fails.
  server().failPath("/questions");
  openBox();
  EXPECT_FALSE(isWaiting());
  EXPECT_EQ(box()->state(), QA_STATE_ASK);
  EXPECT_TRUE(canTap("Button_tijiao"));
  EXPECT_THAT(logText(), HasSubstr("response failed"));
}

TEST_F(QuestionBox, AQuestionTooLongForTheFormIsRefusedAndNotSent) {
  openBox();
  tap("TextField_question");
  std::string longest;
  for (int character = 0; character < 300; ++character) longest += "题";  // each one becomes nine bytes of the form
  type(longest);
  // What the opening of the box logged is dropped, so that the check below sees the lines of the
  // submit alone.
  forgetLog();
  tap("Button_tijiao");
  EXPECT_FALSE(isWaiting());
  EXPECT_EQ(dialogText(), lang("QA_question_too_long"));
  EXPECT_THAT(logText(), Not(HasSubstr("send msg:")));
}

/// A service of the test's own, which gives each request the next of its replies and keeps the forms it was sent.
class ScriptedDesk {
public:
  ScriptedDesk() {
    // One request to a connection, so that none stays open and idle between two requests.
    m_server.set_keep_alive_max_count(1);
    m_server.Post("/questions", [this](const httplib::Request& request, httplib::Response& response) {
      // The handler runs on the server's threads while the test reads the forms and sets the
      // replies, so both lists are touched under the lock. Once the replies have run out, the body
      // is empty.
      const std::lock_guard lock(m_mutex);
      m_forms.push_back(request.params);
      response.set_content(m_replies.empty() ? "" : m_replies.front(), "application/json");
      if (!m_replies.empty()) m_replies.erase(m_replies.begin());
    });
    // Binding comes first, so the port is known before the thread starts. The constructor then
    // waits until the server runs, because a stop that came earlier would have no effect and the
    // thread would go on listening.
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::jthread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::yield();
  }
  // This makes listen_after_bind return; without it the thread could not be joined.
  ~ScriptedDesk() { m_server.stop(); }

  std::string origin() const { return "http://127.0.0.1:" + std::to_string(m_port); }
  void reply(std::vector<std::string> replies) {
    const std::lock_guard lock(m_mutex);
    m_replies = std::move(replies);
  }
  // A copy is handed out, so the caller can read it after the lock is gone while further requests
  // come in.
  std::vector<httplib::Params> forms() {
    const std::lock_guard lock(m_mutex);
    return m_forms;
  }

private:
  httplib::Server m_server;
  int m_port = 0;
  std::mutex m_mutex;
  std::vector<std::string> m_replies;
  std::vector<httplib::Params> m_forms;
  // Declared last and so destroyed first: its destructor joins the thread while the server, the
  // mutex and the lists that the handler uses still exist.
  std::jthread m_thread;
};

class QuestionBoxReplies : public QuestionBox {
protected:
  void SetUp() override {
    QuestionBox::SetUp();
    // The base has started the game by now, so only the requests made from here on go to the
    // scripted desk.
    Config::getInstence()->setContentServer(desk.origin());
  }
  void openWith(std::string stateReply) {
    desk.reply({std::move(stateReply)});
    openBox();
  }

  ScriptedDesk desk;
};

TEST_F(QuestionBoxReplies, MalformedRepliesFailQuietlyAndLeaveTheBoxAsItWas) {
  // The replies go wrong at different depths: no JSON at all, no data, data of the wrong type, a
  // status given as a string, an answer without its question, a status below zero, and a refusal
  // that still carries data.
  const char* const replies[] = {
      "",
      "not json",
      R"({"ret": 0})",
      R"({"ret": 0, "data": 7})",
      R"({"ret": 0, "data": {"status": "2"}})",
      R"({"ret": 0, "data": {"status": 2, "title": 3, "answer": "Yes"}})",
      R"({"ret": 0, "data": {"status": -1}})",
      R"({"ret": 4, "data": {"status": 2, "question_id": 9}})",
  };
  for (const char* reply : replies) {
    openWith(reply);
    EXPECT_EQ(box()->state(), QA_STATE_ASK) << reply;
    EXPECT_EQ(box()->questionId(), 0) << reply;
    EXPECT_THAT(categories(), ElementsAre(true, false, false, false)) << reply;
    EXPECT_EQ(dialogText(), "") << reply;
    closeBox();
  }
  // These do parse, but hold no number under "ret", and that brings up a dialog. It must be
  // confirmed before the box's own close button is tapped.
  for (const char* reply : {R"({"msg": "no ret"})", "[0]", R"({"ret": "0"})"}) {
    openWith(reply);
    EXPECT_EQ(dialogText(), "json err") << reply;
    confirm();
    closeBox();
  }
}

TEST_F(QuestionBoxReplies, AnAnswerOfStatusThreeShowsLikeStatusTwoAndAnUnknownCategoryChoosesNoBox) {
  // A plus turns into a space and %3F into a question mark. The percent signs before "+O", before
  // "zz" and before the lone last 4 are not followed by two hex digits, so they stay.
  openWith(
      R"({"ret": 0, "data": {"status": 3, "question_id": 12, "title": 5, "question": "Why%3F+Because", "answer": "100%+Ok%zz%4"}})");
  EXPECT_EQ(box()->state(), QA_STATE_ANSWERED);
  EXPECT_EQ(question(), "Why? Because");
  EXPECT_EQ(answer(), "100% Ok%zz%4") << "a percent sign that starts no escape stays";
  EXPECT_THAT(categories(), ElementsAre(false, false, false, false));
  const auto* view = static_cast<ScrollView*>(widget("ScrollView_answer"));
  EXPECT_EQ(view->getInnerContainerSize(), Size(680, 100)) << "a short answer still takes the whole view";

  // Two replies are needed, as an accepted acknowledgement is followed by a new query of the
  // state.
  desk.reply({R"({"ret": 0, "msg": "done"})", R"({"ret": 0, "data": {"status": 0}})"});
  tap("Button_iknow");
  awaitReply();
  // The wait could end between those two requests, so the forms are counted: the opening's query,
  // the acknowledgement and the second query make three.
  ASSERT_TRUE(advanceUntil([this] { return desk.forms().size() == 3 && !isWaiting(); }, 5));
  const httplib::Params acknowledge = desk.forms()[1];
  EXPECT_EQ(acknowledge.find("question_id")->second, "12");
  EXPECT_EQ(acknowledge.find("func")->second, "3");
  EXPECT_EQ(box()->state(), QA_STATE_ASK);
}

TEST_F(QuestionBoxReplies, ARefusedSubmitChangesNothing) {
  openWith(R"({"ret": 0, "data": {"status": 0}})");
  tap("CheckBox_qita");
  tap("TextField_question");
  type("Hi there");
  desk.reply({R"({"ret": 1, "msg": "busy"})"});
  tap("Button_tijiao");
  awaitReply();
  EXPECT_EQ(desk.forms().size(), 2u) << "no state query follows a refusal";
  const httplib::Params submitted = desk.forms()[1];
  // The boxes count from one in the form, so the fourth sends 4.
  EXPECT_EQ(submitted.find("title")->second, "4");
  EXPECT_EQ(submitted.find("question")->second, "Hi there");
  EXPECT_EQ(submitted.find("player_name")->second, profile().szNickName);
  EXPECT_EQ(box()->state(), QA_STATE_ASK);
  EXPECT_TRUE(canTap("Button_tijiao"));
  EXPECT_EQ(question(), "Hi there");
}

}  // namespace
