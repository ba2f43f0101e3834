/*
 * Gives access to the one shared `Upcalls` and shows language texts through its dialog.
 */
#include "data/Upcalls.h"

#include "data/Language.h"
#include "data/Singleton.h"

Upcalls& upcalls() { return *Singleton<Upcalls>::get(); }

void showStoreMessage(std::string_view key) { upcalls().showDialog(lang("title"), lang(key)); }
