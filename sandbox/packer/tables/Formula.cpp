/*
 * Computes the formulas in table texts by recursive descent, without building a tree. Each level
 * of binding calls the next tighter one, from choice through binary and access down to operand,
 * and brackets lead back to choice. Names are asked of the scope, which may compute other cells on
 * the way. A mistake yields a failed value that passes silently through all further steps, while
 * the first message is kept for the result.
 */
#include "sandbox/packer/tables/Formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "sandbox/packer/core/Problems.h"

namespace packer {
namespace {

/// The binary operators, from the loosest binding to the tightest. A longer one comes before its own beginning.
const std::vector<std::vector<std::string_view>> kOperators = {{"||"},     {"&&"},         {"==", "!="}, {"<=", ">=", "<", ">"},
                                                               {"+", "-"}, {"*", "/", "%"}};

/// Operands stay within 32 bits, as the game's numbers do, so no step can overflow 64.
constexpr int64_t kLargestNumber = std::numeric_limits<int32_t>::max();

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '#'; }

// Comparisons and logic yield the numbers 1 and 0, so their results can be used in sums.
Value truth(bool holds) { return {int64_t{holds}}; }

/// Computes a formula while reading it.
class Evaluator {
public:
  Evaluator(std::string_view formula, Lookup& scope, int columnNumber)
      : m_rest(formula), m_scope(scope), m_columnNumber(columnNumber) {}

  Evaluation run() {
    Value value = choice();
    skipSpaces();
    // What is left after a complete formula is a mistake, as in "1 2", where reading stops before
    // the 2.
    if (!m_rest.empty()) fail("unexpected " + inQuotes(m_rest));
    return m_error.empty() ? Evaluation{std::move(value), {}} : Evaluation{{}, m_error};
  }

private:
  Value fail(std::string error) {
    // Later errors tend to follow from the first, so only that one is kept.
    if (m_error.empty()) m_error = std::move(error);
    return {};
  }

  void skipSpaces() {
    while (m_rest.starts_with(' ')) m_rest.remove_prefix(1);
  }

  bool accept(std::string_view token) {
    skipSpaces();
    if (!m_rest.starts_with(token)) return false;
    m_rest.remove_prefix(token.size());
    return true;
  }

  void expect(std::string_view token) {
    if (!accept(token)) fail(inQuotes(token) + " is missing");
  }

  std::string word() {
    skipSpaces();
    std::string word;
    for (; !m_rest.empty() && isNameCharacter(m_rest.front()); m_rest.remove_prefix(1)) {
      // The column number is put in as digits: in column 2, "slot#" reads as slot2 and "#*10"
      // gives 20.
      word += m_rest.front() == '#' ? std::to_string(m_columnNumber) : std::string(1, m_rest.front());
    }
    if (word.empty()) fail("a number or a name is missing");
    return word;
  }

  /// The branch that is not taken is read but looks nothing up, so it may name what does not exist.
  Value branch(bool taken) {
    const bool wasSkipping = m_skipping;
    // Once skipping, everything nested inside is skipped as well, even a branch whose own
    // condition would hold. The old state is put back afterwards.
    m_skipping = m_skipping || !taken;
    Value value = choice();
    m_skipping = wasSkipping;
    return value;
  }

  Value choice() {
    Value condition = binary(0);
    if (!accept("?")) return condition;
    // With a failed condition both branches are skipped, yet still read, so that the text after
    // them is reached and errors of syntax are found.
    const bool known = !condition.failed();
    Value yes = branch(known && !condition.isZero());
    expect(":");
    Value no = branch(known && condition.isZero());
    return !known ? Value() : condition.isZero() ? no : yes;
  }

  Value binary(size_t level) {
    // Beyond the last level stands the sign, which binds tighter than any binary operator and is
    // computed as 0 minus the operand: "2*-3" is 2 * (0 - 3).
    if (level == kOperators.size()) return accept("-") ? apply("-", {int64_t{0}}, binary(level)) : access();
    const auto& operators = kOperators[level];
    Value left = binary(level + 1);
    while (true) {
      const auto found = std::ranges::find_if(operators, [this](std::string_view symbol) { return accept(symbol); });
      if (found == operators.end()) return left;
      // Taking the result as the new left side groups from the left: 7-2-1 is (7-2)-1, which is 4.
      left = apply(*found, left, binary(level + 1));
    }
  }

  Value apply(std::string_view symbol, const Value& left, const Value& right) {
    if (m_skipping || left.failed() || right.failed()) return {};
    // Equality comes before the check for numbers because it may compare other values too. For
    // "!=" the outcome is turned round.
    if (symbol == "==" || symbol == "!=") return truth((left == right) == (symbol == "=="));
    if (!left.number() || !right.number()) return fail(inQuotes(symbol) + " needs two numbers");
    const int64_t a = *left.number(), b = *right.number();
    // Both sides have been computed by now, so "x && 6/x" still divides by zero when x is 0. Only
    // the choice with "?" spares a side.
    if (symbol == "||") return truth(a || b);
    if (symbol == "&&") return truth(a && b);
    if (symbol == "<") return truth(a < b);
    if (symbol == ">") return truth(a > b);
    if (symbol == "<=") return truth(a <= b);
    if (symbol == ">=") return truth(a >= b);
    if (symbol == "+") return checked(a + b);
    if (symbol == "-") return checked(a - b);
    if (symbol == "*") return checked(a * b);
    if (b == 0) return fail("division by zero");
    // Division rounds towards zero, so -7/2 is -3 and -7%2 is -1. Neither result can exceed the
    // operands, hence no check of the size.
    return {symbol == "/" ? a / b : a % b};
  }

  // The range is symmetric: -2147483647 is accepted, -2147483648 is not.
  Value checked(int64_t number) { return std::abs(number) <= kLargestNumber ? Value{number} : fail("the number is too large"); }

  // Steps can be chained, each taking an element of the value before it, as in "wolves.grey.hp" or
  // "list[2][1]".
  Value access() {
    Value value = operand();
    while (true) {
      if (accept(".")) {
        value = element(value, {word()});
      } else if (accept("[")) {
        value = element(value, choice());
        expect("]");
      } else {
        return value;
      }
    }
  }

  Value element(const Value& whole, const Value& index) {
    if (m_skipping || whole.failed() || index.failed()) return {};
    if (Lookup* lookup = whole.lookup()) {
      const std::string name = index.toText();
      std::optional<Value> found = lookup->find(name);
      return found ? std::move(*found) : fail(lookup->describeMissing(name));
    }
    if (!whole.list()) return fail("only a table, a row or a list has elements");
    if (!index.number() || *index.number() < 1) return fail("the places of a list count from 1");
    const auto place = static_cast<size_t>(*index.number());
    // A place past the end counts as 0: [5, 7][1] is 5 and [5, 7][3] is 0. Row::set fills short
    // lists up in the same way.
    return place <= whole.list()->size() ? (*whole.list())[place - 1] : Value{int64_t{0}};
  }

  Value operand() {
    if (accept("(")) {
      Value value = choice();
      expect(")");
      return value;
    }
    if (accept("[")) return listUpTo("]");
    if (accept("'")) return quoted();
    const std::string name = word();
    if (name.empty()) return {};
    // A word that begins with a digit must be a number to its end, so no name can begin with one.
    if (std::isdigit(static_cast<unsigned char>(name.front()))) return number(name);
    return accept("(") ? call(name, listUpTo(")")) : element({&m_scope}, {name});
  }

  Value number(const std::string& digits) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The second test refuses leftovers, such as "12ab", where reading stops at the a; the first
    // refuses what exceeds 32 bits.
    if (error != std::errc() || end != digits.data() + digits.size()) return fail(inQuotes(digits) + " is no number");
    return {int64_t{number}};
  }

  Value quoted() {
    // Without a closing quote this takes all the rest, and expect then complains. There is no
    // escape, so a text cannot contain the quote itself.
    const std::string text(m_rest.substr(0, m_rest.find('\'')));
    m_rest.remove_prefix(text.size());
    expect("'");
    return {text};
  }

  Value listUpTo(std::string_view closing) {
    Value::List items;
    // Reads at least one item, so an empty "[]" or "len()" is an error.
    do items.push_back(choice());
    while (accept(","));
    expect(closing);
    return Value(std::move(items));
  }

  Value call(const std::string& function, const Value& argumentList) {
    if (m_skipping || argumentList.failed()) return {};
    const Value::List& arguments = *argumentList.list();
    if (function == "len" && arguments.size() == 1 && arguments[0].list()) return {std::ssize(*arguments[0].list())};
    if ((function == "min" || function == "max") && arguments.size() == 2 && arguments[0].number() && arguments[1].number()) {
      const bool firstIsLess = *arguments[0].number() < *arguments[1].number();
      // For max(3, 5) the first is less but min is not asked, so index 1 is chosen, the 5.
      return arguments[firstIsLess == (function == "min") ? 0 : 1];
    }
    if (function == "has" && arguments.size() == 2 && arguments[0].lookup()) {
      // Only presence counts: a column that exists but fails to compute still gives 1.
      return truth(arguments[0].lookup()->find(arguments[1].toText()).has_value());
    }
    return fail("the functions are len(list), has(table, key), min(a, b) and max(a, b)");
  }

  std::string_view m_rest;
  Lookup& m_scope;
  int m_columnNumber;
  bool m_skipping = false;
  std::string m_error;
};

}  // namespace

Evaluation evaluateText(std::string_view text, Lookup& scope, int columnNumber) {
  // Only this form can give a number or a list. "=2" is the number 2, while "{2}" is a text.
  if (text.starts_with('=')) return Evaluator(text.substr(1), scope, columnNumber).run();

  std::string result;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    // The first closing brace ends the formula, even inside quotes.
    const size_t close = text.find('}', open);
    if (close == text.npos) return {{}, "\"}\" is missing"};
    Evaluation inserted = Evaluator(text.substr(open + 1, close - open - 1), scope, columnNumber).run();
    if (inserted.value.failed()) return inserted;
    if (!inserted.value.number() && !inserted.value.text()) return {{}, "only a number or a text can stand in a text"};
    result.append(text.substr(0, open)).append(inserted.value.toText());
    // Cuts off what is done, so an inserted result is never searched for braces: "wave {2*3} of 9"
    // becomes "wave 6 of 9".
    text.remove_prefix(close + 1);
  }
  return {{result.append(text)}, {}};
}

}  // namespace packer
