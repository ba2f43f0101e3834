#pragma once

// How full-screen features take the town out of the way and bring it back. In compatibility mode it is destroyed and rebuilt,
// which frees its pictures meanwhile; otherwise it is only hidden. None of these does anything outside the hub scene.

class RollBackgroundLayer;
namespace engine {
class Node;
}

/// The town, hidden or not. Null while it is absent.
RollBackgroundLayer* mainLayer();
/// The same, for a feature that only draws over the town.
engine::Node* mainLayerNode();

void RemoveMainLayer();
/// Builds the town if it is absent, with its touches on or off. A hidden one stays hidden.
void OpenMainLayer(bool enabled);
/// Undoes `RemoveMainLayer` in either mode. Without `enabled`, a town that has to be rebuilt starts with its touches off.
void restoreMainLayer(bool enabled = true);
/// Switches the touches of the town and its quick menu.
void SetMainLayerEnabled(bool enabled);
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
