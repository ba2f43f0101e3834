#pragma once

#include <string>
#include <string_view>

/// The value of a text that is all digits, 0 for an empty one; -1 for any other, and for a number too large for an int.
int isAllDigit(std::string_view text);

/// Replaces from left to right, never within what it has put in, and returns how often. An empty `from` replaces nothing.
int replace_all(std::string& text, std::string_view from, std::string_view to);

/// The upper-case digit of 0 to 15.
char ToHex(int value);
/// Letters of either case count on from 10, up to 35; what is neither letter nor digit gives 0.
int FromHex(char digit);

/// The encoding of web forms, with '+' for a space. A '%' too close to the end to be an escape stays as it is.
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

/// The filter for what players type: well-formed UTF-8 in the scripts that the game can show. `strict` is for names, and
/// allows letters and digits only; otherwise spaces and punctuation pass too.
bool IsUTF8Valid(std::string_view text, bool strict);
