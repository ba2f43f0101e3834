/*
 * Builds the connections' message dialogs and then raises the rank of each, so that it is drawn
 * above the waiting spinner and gets touches before it does.
 */
#include "net/ConnectionDialog.h"

#include "net/MsgPool.h"
#include "shell/WaitingLayer.h"

namespace {

struct Rank {
  int zOrder;
  int touchPriority;
};

constexpr Rank kOverSpinner{WaitingLayer::kZOrder + 1, WaitingLayer::kTouchPriority - 1};
// A smaller touch priority is served first, so this stands one step ahead of kOverSpinner and two
// ahead of the spinner.
constexpr Rank kOverOtherDialogs{20000, kOverSpinner.touchPriority - 1};

UIDialogLayer* promote(UIDialogLayer* dialog, Rank rank) {
  dialog->setZOrder(rank.zOrder);
  dialog->setTouchPriority(rank.touchPriority);
  return dialog;
}

}  // namespace

UIDialogLayer* showConnectionDialog(MsgPool* pool, void (MsgPool::*callback)(int), std::string_view key, MB_TYPE type) {
  return promote(UIDialogLayer::initDialog(pool, callback, {}, lang(key), type), kOverSpinner);
}

void showKickOffDialog(MsgPool* pool, void (MsgPool::*callback)(int), std::string_view key) {
  promote(showConnectionDialog(pool, callback, key, MB_ONE_BUTTON), kOverOtherDialogs);
}

void showAccountDialog(std::string text) { promote(showMessageText(std::move(text)), kOverSpinner); }
