#pragma once

// What every feature asks of the hub: taking the town out of the way of a full-screen window and bringing it back, having the
// tutorial point at its buildings, and refreshing it. The hub defines these. In compatibility mode the town is destroyed and
// rebuilt, which frees its pictures meanwhile; otherwise it is only hidden. None of these does anything outside the hub scene.

class QorScene;
namespace engine {
class Node;
}

/// A new hub scene, which the login replaces itself with.
QorScene* createHubScene();
/// The hub scene, while it is the running one; null otherwise.
QorScene* runningHub();

/// The town, hidden or not, for a feature that only draws over it. Null while it is absent.
engine::Node* mainLayerNode();

void RemoveMainLayer();
/// Undoes `RemoveMainLayer` in either mode. Without `enabled`, a town that has to be rebuilt starts with its touches off.
void restoreMainLayer(bool enabled = true);
/// While compatibility mode has removed the town for a screen over the hub, has the loader ready the pictures that the town's
/// first frame draws, to be uploaded ahead, and the hub keep them through the purges of the caches until the frame that
/// rebuilds the town has ended, so that the town's first frame decodes none of them. Nothing while the town stands.
void prepareTownToRebuild();
/// `prepareTownToRebuild` a moment after `screen` has opened, out of the frames that build and first draw it: for a screen that
/// stands for seconds before the way out that rebuilds the town.
void prepareTownToRebuildSoon(engine::Node& screen);
/// Switches the touches of the town and its quick menu.
void SetMainLayerEnabled(bool enabled);
/// Switches them on when nothing but the spinner stands over the town. A window that closes for another to open over the town
/// leaves the touches off, and the other may never come: its answer can be lost with the connection.
void wakeBareTown();
/// Brings the town up to date with the stores, if the hub is the running scene.
void refreshHub();

/// Turns the town at once, as the tutorial does before it points at a building.
void turnTown(float rotation);
/// Turns the town to the welfare building, switches its touches on and has the tutorial's finger point there, at `step`.
void guideToWelfareBuilding(int step);
/// Turns the town to the growth building and points there, for the tutorial's step.
void guideToGrowthBuilding(int step);
/// The same for the capsule machine.
void guideToLotteryBuilding(int step);
/// Plays a movement of the town's mega building, when the town is there: its idle "action1" or its call "action2".
void playMegaBuilding(bool calling);

/// The dialog that ends the game, over the hub: the client and the server no longer agree, and only a new login mends that.
void askToCloseGame();
