#pragma once

/// Buys the next portion of energy of the day for diamonds, as the player has just agreed to. The price and the limit are the
/// caller's to check; the hub handles the reply.
void requestEnergyPurchase();
