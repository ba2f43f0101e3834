/*
 * Sends the player's question to customer service and keeps the box's controls in step with what
 * the service reports. Entering the scene sends a state query, and its reply leads to one of three
 * states, for which setState enables the fitting controls. An accepted question or acknowledgement
 * sends the state query again instead of changing the state locally, so the service's record
 * decides what is shown. Each request carries a tag, by which onHttpRequestCompleted picks the
 * handler for the response.
 */
#include "Chat/QandALayer.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <cctype>

#include "Public/TextCodec.h"
#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "data/QuestionRules.h"
#include "engine/core/Http.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "shell/WaitingLayer.h"
#include "ui/UIDialogLayer.h"
#include "ui/Usable.h"

using namespace engine;

namespace {

constexpr const char* kCheckStateTag = "check_state";
constexpr const char* kUpdateQuestionTag = "update_question";
constexpr const char* kIKnowTag = "I_know";

// The order gives the category number: index 0 stands for title 1, index 3 for title 4.
constexpr const char* kCategoryBoxes[QandALayer::kCategories] = {"CheckBox_chongzhi", "CheckBox_bug", "CheckBox_jianyi",
                                                                 "CheckBox_qita"};

constexpr float kAnswerWidth = 670;
constexpr float kAnswerViewWidth = 680;
constexpr float kShortestAnswerView = 100;
constexpr float kAnswerX = 5;
constexpr float kAnswerFontSize = 22;

using namespace questions;

/// The service's replies come from outside: a key of the wrong type counts as a missing one.
const rapidjson::Value* member(const rapidjson::Value& object, const char* key) {
  if (!object.IsObject()) return nullptr;
  const auto found = object.FindMember(key);
  return found == object.MemberEnd() ? nullptr : &found->value;
}

// A number in quotes, a fraction or a value beyond the range of int fails IsInt, and so counts as
// missing too.
std::optional<int> intMember(const rapidjson::Value& object, const char* key) {
  const rapidjson::Value* value = member(object, key);
  if (!value || !value->IsInt()) return std::nullopt;
  return value->GetInt();
}

/// A "%" that starts no escape is the service's own text, and stays as it came.
std::string decoded(std::string_view text) {
  std::string escaped;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // In "5% off %41" the first "%" is followed by a space and becomes "%25", while "%41" is left
    // alone, so decoding gives "5% off A". A "%" among the last two bytes has no room for two
    // digits and is escaped as well.
    const bool startsEscape = at + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[at + 1])) &&
                              std::isxdigit(static_cast<unsigned char>(text[at + 2]));
    escaped += text[at] == '%' && !startsEscape ? std::string_view("%25") : text.substr(at, 1);
  }
  return UrlDecode(escaped);
}

std::string textMember(const rapidjson::Value& object, const char* key) {
  const rapidjson::Value* value = member(object, key);
  return value && value->IsString() ? decoded({value->GetString(), value->GetStringLength()}) : std::string();
}

// Unlike textMember, this leaves escapes as they came; the callers only write the result to the
// log.
std::string message(const rapidjson::Value& reply) {
  const rapidjson::Value* value = member(reply, "msg");
  return value && value->IsString() ? value->GetString() : std::string();
}

}  // namespace

QandALayer* QandALayer::createAndAddToCurrentScene() {
  QandALayer* box = create();
  if (box && runningScene()) runningScene()->addChild(box, 0);
  return box;
}

bool QandALayer::init() {
  if (!QorLayer::init()) return false;
  m_state = QA_STATE_ASK;
  m_title = 1;
  m_questionId = 0;
  m_body = addLayout(this, "KefuUI_1.json")->child("Image_bg");
  m_question = m_body->child<TextField>("TextField_question");
  m_answerView = m_body->child<ScrollView>("ScrollView_answer");
  m_submit = m_body->child<Button>("Button_tijiao");
  m_acknowledge = m_body->child<Button>("Button_iknow");
  m_waiting = m_body->child<ImageView>("Image_dengdai");
  for (int box = 0; box < kCategories; ++box) m_boxes[box] = m_body->child<CheckBox>(kCategoryBoxes[box]);
  bindButtons();

  m_answer = Label::create({}, kAnswerFontSize);
  // The width wraps the text and the height of 0 leaves the label free to grow, which
  // showOpenQuestion relies on when it measures an answer.
  m_answer->setTextAreaSize({kAnswerWidth, 0});
  m_answer->setTextHorizontalAlignment(TextAlignment::Left);
  // Anchored at its top left corner, the label hangs down from its position, so that y is the top
  // edge of the text.
  m_answer->setAnchorPoint({0, 1});
  m_answer->setPosition({kAnswerX, kShortestAnswerView});
  m_answerView->addChild(m_answer);

  setState(QA_STATE_ASK);
  updateCheckBoxStates();
  return true;
}

void QandALayer::bindButtons() {
  m_body->child("Button_close")->onTap(this, [this] { removeFromParent(); });
  m_submit->onTap(this, &QandALayer::updateQuestion);
  m_acknowledge->onTap(this, &QandALayer::IKnowQuestion);
  for (CheckBox* box : m_boxes) box->addEventListener(this, &QandALayer::checkBoxChanged);
}

void QandALayer::onEnter() {
  QorLayer::onEnter();
  // The query belongs here and not in init, so that a box entering a scene again asks for the
  // current state.
  checkState();
}

std::string QandALayer::commonFields(int func) const {
  return formatText("func=%d&zone_id=%d&server_id=%d&player_id=%d", func, Config::getInstence()->getZone_id(),
                    GlobalSDK::GetInstance()->nServerId, profile().nUserId);
}

void QandALayer::checkState() { sendHttpRequest(commonFields(kStateQuery), kCheckStateTag); }

void QandALayer::updateQuestion() {
  // The question and the name are free text, encoded so that a "&" or "=" in them cannot start
  // another field. The length is checked after encoding, since that is the form which is sent.
  const std::string body = commonFields(kSubmit) + formatText("&title=%d&question=%s&player_name=%s", m_title,
                                                              UrlEncode(m_question->getStringValue()).c_str(),
                                                              UrlEncode(profile().szNickName).c_str());
  // Cutting the form would cut an escape in two, or the name off the question.
  if (body.size() > kLongestBody) {
    showMessage("QA_question_too_long");
    return;
  }
  sendHttpRequest(body, kUpdateQuestionTag);
}

// The id comes from the last reply with an open question. The button is usable only in the
// answered state, which showOpenQuestion sets after it has stored the id.
void QandALayer::IKnowQuestion() {
  sendHttpRequest(commonFields(kAcknowledge) + formatText("&question_id=%d", m_questionId), kIKnowTag);
}

void QandALayer::sendHttpRequest(const std::string& body, const std::string& tag) {
  WaitingLayer::show();
  const std::string url = Config::getInstence()->getQAurl();
  log("send msg:%s", body.c_str());
  log("%s?%s", url.c_str(), body.c_str());
  // The spinner is hidden once for each request, also when the box has closed before its answer came.
  http::send({.url = url, .tag = tag, .form = body}, nullptr, [box = WeakPtr<QandALayer>(this)](const http::Response& response) {
    // An open box hides the spinner at the end of its own handling, so this path must return
    // before the hide below.
    if (box) return box->onHttpRequestCompleted(response);
    WaitingLayer::hide();
  });
}

void QandALayer::onHttpRequestCompleted(const http::Response& response) {
  log("HTTP Status Code: %d, tag = %s", response.status, response.tag.c_str());
  if (!response.succeeded()) {
    log("response failed");
    log("error buffer: %s", response.error.c_str());
    // A failed request changes neither the state nor the texts, so the player can try again.
    return WaitingLayer::hide();
  }
  rapidjson::Document reply;
  // A reply nested deeper than the stack would take the game down with a recursive parse.
  reply.Parse<rapidjson::kParseIterativeFlag>(response.body.data(), response.body.size());
  if (reply.HasParseError()) {
    log("err <<%s", rapidjson::GetParseError_En(reply.GetParseError()));
  } else if (response.tag == kCheckStateTag) {
    handleCheckState(reply);
  } else if (response.tag == kUpdateQuestionTag) {
    handleUpdateQuestion(reply);
  } else if (response.tag == kIKnowTag) {
    handleIKnowQuestion(reply);
  }
  // Pairs with the show in sendHttpRequest, also after a parse error. A follow-up query sent by a
  // handler has already made its own show by now, and its own response brings the matching hide.
  WaitingLayer::hide();
}

// A reply without a whole-number "ret" opens a dialog. A refusal, or a status that is missing or
// negative, is only logged, and the box goes on showing what it had.
void QandALayer::handleCheckState(const rapidjson::Document& reply) {
  const std::optional<int> ret = intMember(reply, "ret");
  if (!ret) {
    UIDialogLayer::initDialog(nullptr, {}, lang("title"), "json err", MB_ONE_BUTTON);
    return;
  }
  const rapidjson::Value* data = member(reply, "data");
  const std::optional<int> status = data ? intMember(*data, "status") : std::nullopt;
  if (*ret != 0 || !status || *status < 0) return log("check state failed");

  if (*status == 0) {
    setState(QA_STATE_ASK);
    updateCheckBoxStates();
    m_question->setText("");
    showAnswer("", kShortestAnswerView);
    return;
  }
  showOpenQuestion(*data, *status);
}

/// An open question without its id could never be acknowledged, so such a reply is taken as a failed query.
void QandALayer::showOpenQuestion(const rapidjson::Value& data, int status) {
  const std::optional<int> questionId = intMember(data, "question_id");
  if (!questionId) return log("check state failed");
  m_questionId = *questionId;
  m_question->setText(textMember(data, "question"));
  if (const std::optional<int> title = intMember(data, "title")) setTitle(*title);

  // Any status above 1, not just 2, goes on to the answered path below.
  if (status == QA_STATE_WAIT) {
    showAnswer(lang("QA_question_dealing"), kShortestAnswerView);
    return setState(QA_STATE_WAIT);
  }
  // The label must hold the text before its height can be read. An answer 260 high gets a view of
  // 260, and one 40 high gets the minimum of 100.
  m_answer->setText(textMember(data, "answer"));
  showAnswer(m_answer->getStringValue(), std::max(m_answer->getSize().height, kShortestAnswerView));
  setState(QA_STATE_ANSWERED);
}

// The value of top serves twice, as the height of the scrolled area and as the y of the label's
// top edge, so the text starts at the upper end however long it is.
void QandALayer::showAnswer(const std::string& text, float top) {
  m_answer->setText(text);
  top = std::max(top, kShortestAnswerView);
  m_answerView->setInnerContainerSize({kAnswerViewWidth, top});
  m_answer->setPosition({kAnswerX, top});
  m_answerView->jumpToTop();
}

void QandALayer::handleUpdateQuestion(const rapidjson::Document& reply) {
  const std::optional<int> ret = intMember(reply, "ret");
  if (!ret) return log("Update question failed");
  log("handle update question: %s", message(reply).c_str());
  // A refused question leaves the typed text and the state alone, so it can be sent again.
  if (*ret == 0) checkState();
}

void QandALayer::handleIKnowQuestion(const rapidjson::Document& reply) {
  const std::optional<int> ret = intMember(reply, "ret");
  if (!ret) return log("I know question failed");
  log("I know question: %s", message(reply).c_str());
  // The id is kept on a refusal, because another acknowledgement needs it.
  if (*ret != 0) return;
  m_questionId = 0;
  checkState();
}

// Typing, choosing a category and submitting are open only in the ask state, which keeps the
// player to one question at a time.
void QandALayer::setState(QAState state) {
  m_state = state;
  setUsable(m_submit, state == QA_STATE_ASK);
  m_waiting->setVisible(state == QA_STATE_WAIT);
  setUsable(m_acknowledge, state == QA_STATE_ANSWERED);
  m_question->setTouchEnabled(state == QA_STATE_ASK);
  for (CheckBox* box : m_boxes) box->setTouchEnabled(state == QA_STATE_ASK);
  m_answerView->jumpToTop();
}

void QandALayer::setTitle(int title) {
  m_title = title;
  updateCheckBoxStates();
}

void QandALayer::updateCheckBoxStates() {
  // Boxes count from 0 and titles from 1, so title 2 selects the box at index 1. A title without a
  // box leaves them all unselected.
  for (int box = 0; box < kCategories; ++box) m_boxes[box]->setSelectedState(box + 1 == m_title);
}

/// The box of the current category stays selected when it is touched again.
void QandALayer::checkBoxChanged(CheckBox* sender, CheckBoxEvent) {
  const auto* touched = std::ranges::find(m_boxes, sender);
  // Setting the title rewrites the selection of every box, which clears the one chosen before. A
  // sender that is not among the boxes is ignored.
  if (touched != std::end(m_boxes)) setTitle(static_cast<int>(touched - std::begin(m_boxes)) + 1);
}
