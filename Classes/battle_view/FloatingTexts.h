#pragma once

#include <string_view>

class CCPetLayer;

// The numbers and words that rise from a fighter's head. They join the fighter's parent, and remove themselves within a second.

/// `amount` is negative for a loss.
void OnDropBlood(const CCPetLayer& view, int amount, bool critical);
/// A change of anger, if it is worth showing. `earned` marks the reward of a kill, and the price of a super skill, which show
/// nothing: the reward goes to the victor, and "K.O.!" belongs over the one that fell.
void OnPlayPower(const CCPetLayer& view, int amount, bool earned);
/// Over a fighter as it falls.
void OnPlayKill(const CCPetLayer& view);
void OnPlayMiss(const CCPetLayer& view);
void showAbsorbed(const CCPetLayer& view);
/// `attribute` is a `battle::Attr`; only attack, defence and speed have words.
void OnAttrChange(const CCPetLayer& view, int attribute, bool lowered);
