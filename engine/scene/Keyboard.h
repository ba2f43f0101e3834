#pragma once

#include <string_view>

namespace engine {

/// Something that takes typed text while it is attached to the keyboard. One target is attached at a time.
class TextInputTarget {
public:
  virtual ~TextInputTarget();

  /// Takes the keyboard from whoever has it. False when either side refuses.
  virtual bool attachWithIME();
  /// False when this target is not attached, or refuses.
  virtual bool detachWithIME();
  bool isAttachedWithIME() const;

  /// UTF-8. The enter key arrives as "\n".
  virtual void insertText(std::string_view text) = 0;
  virtual void deleteBackward() = 0;

protected:
  virtual bool canAttachWithIME() { return true; }
  virtual bool canDetachWithIME() { return true; }
  virtual void didAttachWithIME() {}
  virtual void didDetachWithIME() {}
};

/// What the window, or a test, reports of the keys.
namespace keyboard {

/// Whether a target is attached, and so whether a soft keyboard should be up.
bool isWanted();
void type(std::string_view text);
void deleteBackward();

/// These go to every layer of the running scene that has enabled the keypad.
void pressBack();
void pressMenu();

}  // namespace keyboard
}  // namespace engine
