/*
 * Adds one button to the common activity panel and lets the definition decide whether it is seen;
 * init has to run first, as the other methods use the button unchecked.
 */
#include "activity/ActivityNotice.h"

#include <algorithm>

#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr const char* kClassName = "ActivityNotice";
constexpr const char* kButtonPicture = "fanyi/task/TASK_qianwang1.png";

}  // namespace

ActivityNotice::~ActivityNotice() { log("--------DEBUG_LOG: %s end  ------------", kClassName); }

bool ActivityNotice::init() {
  if (!ActivityBase::init()) return false;
  log("--------DEBUG_LOG: %s start------------", kClassName);
  // The button leads nowhere of its own: a definition shows it as a mark.
  m_button = Button::create(kButtonPicture, kButtonPicture);
  addChild(m_button);
  return true;
}

// At the reset position of y -202 this gives 60 + 202 = 262, the minimum; at y -300 it gives 360.
int ActivityNotice::getContantHeight() { return std::max(262, static_cast<int>(60 - m_button->getPosition().y)); }

void ActivityNotice::resetPostion() { m_button->setPosition({0, -202}); }

void ActivityNotice::loadJson(const std::string& file, time_t begin, time_t end) {
  rapidjson::Document document;
  const bool read = setBaseInfo(file, begin, end, document);
  // A definition that could not be read hides the button, and the document is then not looked at.
  const bool shown = read && leadingNumber(document, "weixin") == 1;
  m_button->setVisible(shown);
  m_button->setTouchEnabled(shown);
}
