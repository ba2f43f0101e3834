#pragma once

#include <rapidjson/document.h>

#include <string>

#include "data/QuestionRules.h"
#include "shell/QorLayer.h"
#include "ui/Window.h"

namespace engine {
class Button;
class CheckBox;
class ImageView;
class Label;
class ScrollView;
class TextField;
enum class CheckBoxEvent;
namespace http {
struct Response;
}
}  // namespace engine

enum QAState {
  QA_STATE_ASK = 0,       ///< No open question: the player may ask.
  QA_STATE_WAIT = 1,      ///< Customer service is handling the question.
  QA_STATE_ANSWERED = 2,  ///< An answer is there, to be acknowledged.
};

/// The question box: one question at a time to customer service, and its answer. It talks to the service's own web address
/// over HTTP, not to the game server; the service keeps the question, and the box only its id and the category. The running
/// scene owns it; it closes itself.
class QandALayer : public QorLayer {
public:
  /// The longest form that the service takes.
  static constexpr std::size_t kLongestBody = 1023;
  static constexpr int kCategories = questions::kCategories;

  static QandALayer* create() { return engine::create<QandALayer>(); }
  static QandALayer* createAndAddToCurrentScene();
  ~QandALayer() override = default;
  bool init() override;
  void onEnter() override;

  void checkState();
  void updateQuestion();
  void IKnowQuestion();

  QAState state() const { return m_state; }
  int title() const { return m_title; }
  int questionId() const { return m_questionId; }

private:
  void bindButtons();
  void sendHttpRequest(const std::string& body, const std::string& tag);
  void onHttpRequestCompleted(const engine::http::Response& response);
  void handleCheckState(const rapidjson::Document& reply);
  void handleUpdateQuestion(const rapidjson::Document& reply);
  void handleIKnowQuestion(const rapidjson::Document& reply);
  void showOpenQuestion(const rapidjson::Value& data, int status);
  void showAnswer(const std::string& text, float top);

  void setState(QAState state);
  void setTitle(int title);
  void updateCheckBoxStates();
  void checkBoxChanged(engine::CheckBox* sender, engine::CheckBoxEvent event);
  std::string commonFields(int func) const;

  engine::Widget* m_body = nullptr;
  engine::TextField* m_question = nullptr;
  engine::ScrollView* m_answerView = nullptr;
  engine::Label* m_answer = nullptr;
  engine::CheckBox* m_boxes[kCategories] = {};
  engine::Button* m_submit = nullptr;
  engine::Button* m_acknowledge = nullptr;
  engine::ImageView* m_waiting = nullptr;

  QAState m_state = QA_STATE_ASK;
  int m_questionId = 0;
  int m_title = 1;
};
