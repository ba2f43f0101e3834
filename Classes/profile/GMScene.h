#pragma once

#include <map>

#include "shell/QorScene.h"

namespace engine {
class TextField;
class Widget;
}  // namespace engine

/// The cheat console of test servers: a field or a few beside each button, which sends one cheat with the numbers typed there,
/// and a button back to the login. It keeps the profile in step with the changes that the server pushes. No screen opens it.
class GMScene : public QorScene {
public:
  bool init() override;
  void dealMsg(game_cmd::GameCmd cmd, const char* data, int len) override;

private:
  void btnHandle(engine::Widget* sender);

  std::map<int, engine::TextField*> m_fields;
  std::map<int, engine::Widget*> m_buttons;
};
