#pragma once

#include "ui/UIDialogLayer.h"

class MsgPool;

// The message dialog as the connections use it. They speak up while the spinner is swallowing every touch, so their dialogs
// stand above it and are served ahead of it.

/// The text of a language key, without a title.
UIDialogLayer* showConnectionDialog(MsgPool* pool, void (MsgPool::*callback)(int), std::string_view key, MB_TYPE type);
/// One button, and ahead even of the others: the server hangs up next, and reconnecting must not be on offer.
void showKickOffDialog(MsgPool* pool, void (MsgPool::*callback)(int), std::string_view key);

/// A text as it stands, under the usual title.
void showAccountDialog(std::string text);
