/*
 * Makes a new tip for each text, sizes its position by the background and adds it as a window
 * under one tag, by which the static `close` finds it. A tap on the layout's root removes it as
 * well, once the finger lifts.
 */
#include "ui/tips/TxtTip.h"

#include "Public/view/ViewHelpers.h"
#include "engine/ui/Label.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

using namespace engine;

TxtTip* TxtTip::show(std::string text, Vec2 point) {
  TxtTip* tip = engine::create<TxtTip>();
  tip->m_text->setText(std::move(text));
  tip->m_background->setPosition(getTipPos(point, tip->m_background->getSize()));
  return addWindow(tip, TAG_TEXT_TIP);
}

void TxtTip::close() { removeWindow<TxtTip>(TAG_TEXT_TIP); }

bool TxtTip::init() {
  Widget* root = addLayout(this, "tips2.json");
  root->setTouchEnabled(true);
  root->addTouchEventListener([this](Widget* sender, TouchEvent event) { close(sender, event); });
  m_background = root->child("Image_bg");
  m_text = m_background->child<Label>("Label_txt");
  return true;
}

void TxtTip::close(Widget*, TouchEvent event) {
  if (event == TouchEvent::Ended) removeFromParent();
}
