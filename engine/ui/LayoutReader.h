#pragma once

#include "engine/scene/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Builds the widget tree of a layout file, which is parsed only once. Never null: a missing or malformed file is reported,
/// and gives an empty panel.
Widget* loadLayout(std::string_view file);

/// Builds the node tree of a scene file: its "node" entries become `SceneNode`s, and a node that names a component gets a
/// touch group under that name, which holds the widgets of the node's children. Never null, as `loadLayout`.
Node* loadSceneFile(std::string_view file);

/// Parses the layout file now, if it has not been, so that the screen that builds it later only builds it: for what a screen
/// to come builds, read while the one before stands with little to do.
void readLayout(std::string_view file);

/// Hands every picture that the layout file names to the loader (`preparePicture`), in the order in which it names them,
/// without building it.
void prepareLayoutPictures(std::string_view file, Readied readied = Readied::Decoded);

/// Lets layouts place a class of the game's own by its name. It may be called while the program is being loaded.
void registerWidgetClass(std::string name, Widget* (*factory)());

/// Forgets the parsed files, so that an update's layouts are read. Widgets that were built from them are not affected.
void purgeLayouts();

}  // namespace engine
