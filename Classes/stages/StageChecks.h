#pragma once

// What every screen that enters or sweeps a stage checks first. A check that fails tells the player, or offers the purchase that
// would help; such an offer lapses with its `owner`.

#include "data/PurchaseRules.h"

namespace engine {
class Ref;
}
class ScreenHand;

/// From 0 to `kEliteAttemptsADay`.
int eliteAttemptsLeft(int stage);
bool isEliteExhausted(int stage);
void offerEliteAttempt(engine::Ref* owner, int stage);
bool ensureEnergy(engine::Ref* owner, int needed);

/// The rounds of a repeated sweep: ten, or an elite stage's remaining attempts.
int repeatedSweepCount(int stage);
/// Repeated sweeps are for VIPs.
bool maySweepRepeatedly();
/// Checks attempts, bags and energy.
bool ensureFitToSweep(engine::Ref* owner, int stage, int count);
/// Checks those and the tickets, and asks for the sweep. The reply to a purchase of tickets asks in its stead, so
/// the caller keeps `count` for it.
void trySweep(engine::Ref* owner, int stage, int count);

/// Opens the stage map on its elite chapters.
void openEliteChapters();

/// These three check nothing.
void sendBeginStage(int stage);
void sendBuyTickets(int count);
void sendSweep(int stage, int count);

/// A player's way to a stage's detail: the town's stage building, the elite tab for an elite stage, the map's arrows to the
/// stage's chapter, and its tile.
void tapToStage(ScreenHand& hand, int stage);

/// The favourites list, for the win board. Adding tells the player when the list is full.
bool isFavouriteStage(int stage);
void addFavouriteStage(int stage);
