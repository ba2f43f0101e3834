/*
 * Logs a line for a tab that doesn't override `updateSelectPet`, and loads tab layouts at
 * `kTabCorner`.
 */
#include "pets/SubView.h"

#include "engine/core/Log.h"
#include "ui/Window.h"

void SubView::updateSelectPet(PetItem*) { engine::log("not implement it"); }

engine::Widget* SubView::addTabLayout(std::string_view file) { return addLayout(this, file, kTabCorner); }
