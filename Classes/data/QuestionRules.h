#pragma once

/// What the question window and the question desk agree on.
namespace questions {

/// The `func` field of a request to the desk.
enum Func : int { kStateQuery = 1, kSubmit = 2, kAcknowledge = 3 };

/// A question's `title` is its category, from 1 to this.
inline constexpr int kCategories = 4;

}  // namespace questions
