/*
 * Replaces `$name` and `${...}` in the texts of a Data tree. Fill walks down lists and maps, and
 * passes each text that holds a dollar to FillScalar, which cuts out the formulas and has the
 * Formula parser compute them. Formula asks Get for variables, and Get may have to Fill a declared
 * value first, so these calls form a circle. The results are kept in `values_`, which ends the
 * circle for a variable already known, and `depth_` counts the declared values being filled at the
 * moment.
 */
#include "bake/variables.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace bake {
namespace {

// A cycle such as a = `$b`, b = `$a` finds no stored value and would nest forever. The 33rd nested
// fill is refused, so this also limits how long a chain of different variables can be.
constexpr int kDeepestVariable = 32;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Zero means that no name starts here. A leading digit rules one out, so `$5` stays plain text and
// a 5 in a formula is read as a number.
size_t NameLength(std::string_view text) {
  if (text.empty() || IsDigit(text[0])) return 0;
  const auto inName = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  return std::ranges::find_if_not(text, inName) - text.begin();
}

std::string AsText(const Data& value) {
  if (value.Is(Data::Kind::Number) || value.Is(Data::Kind::Flag)) return value.Describe();
  return value.Text();
}

/// What stands between `${` and `}`.
class Formula {
 public:
  Formula(std::string_view text, Variables& variables) : rest_(text), variables_(variables) {}

  // Whatever Sum leaves unread is an error: in `1 2` the 2 remains.
  Data Value() {
    const Data value = Sum();
    if (!rest_.empty()) RaiseFault(fmt::format("unexpected '{}'", rest_));
    return value;
  }

 private:
  // Spaces go even when the sign does not match, so the failed tries after the last operand also
  // clear trailing spaces, and `${ a }` ends with nothing left.
  bool Take(std::string_view sign) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(sign.size());
    return true;
  }

  // Adding zero turns a negative zero, which would print as "-0", into a plain one.
  static Data Number(double number) { return Data::OfNumber(number + 0.0); }

  // Works from left to right, so `7 - 2 - 1` is 4. Without an operator the value passes through
  // untouched, which lets a lone variable be a list, map or text.
  Data Sum() {
    for (Data value = Product();;) {
      if (Take("+")) {
        value = Number(value.Number() + Product().Number());
      } else if (Take("-")) {
        value = Number(value.Number() - Product().Number());
      } else {
        return value;
      }
    }
  }

  Data Product() {
    for (Data value = Operand();;) {
      if (Take("*")) {
        value = Number(value.Number() * Operand().Number());
      } else if (Take("//")) {
        // Must be tried before "/", which would otherwise take the first slash and leave the
        // second to Operand. It rounds down, not towards zero: `-7 // 2` is -4.
        value = Number(std::floor(value.Number() / Divisor()));
      } else if (Take("/")) {
        value = Number(value.Number() / Divisor());
      } else if (Take("%")) {
        const double divisor = Divisor();
        // The remainder takes the sign of the divisor: `-7 % 3` is -7 - 3 * -3 = 2.
        value = Number(value.Number() - divisor * std::floor(value.Number() / divisor));
      } else {
        return value;
      }
    }
  }

  double Divisor() {
    const double divisor = Operand().Number();
    if (divisor == 0) RaiseFault("division by zero");
    return divisor;
  }

  Data Operand() {
    if (Take("-")) return Number(-Operand().Number());
    if (Take("(")) {
      const Data value = Sum();
      if (!Take(")")) RaiseFault("a ')' is missing");
      return value;
    }
    // Inside braces the dollar is optional, so `${$a + b}` and `${a + b}` are the same.
    Take("$");
    const size_t name = NameLength(rest_);
    const std::string word(rest_.substr(0, name ? name : rest_.find_first_not_of("0123456789.")));
    rest_.remove_prefix(word.size());
    if (name) return variables_.Get(word);
    const auto number = ParseNumber(word);
    if (!number) RaiseFault("expected a number or a variable");
    return Number(*number);
  }

  std::string_view rest_;
  Variables& variables_;
};

bool HoldsDollar(std::string_view text) { return text.find('$') != std::string_view::npos; }

}  // namespace

// Given values are stored first, so Get finds them and leaves their declared values unfilled. With
// a: 1 and b: `${a + 1}` declared and a = 4 given, b becomes 5.
Variables::Variables(const Data& declared, const Data& given) : declared_(declared) {
  for (const auto& [name, value] : given.Entries()) {
    if (!Has(declared, name)) RaiseFault(fmt::format("'with' gives '{}', which is not among its vars", name));
    Set(name, value);
  }
  // Now, so that the variables of a repeat cannot reach into them.
  for (const auto& [name, value] : declared.Entries()) Within("vars: " + name, [&] { Get(name); });
}

Data Variables::Get(const std::string& name) {
  if (const auto found = values_.find(name); found != values_.end()) return found->second;
  if (!Has(declared_, name)) RaiseFault(fmt::format("unknown variable '{}'", name));
  if (++depth_ > kDeepestVariable) RaiseFault(fmt::format("the variable '{}' depends on itself", name));
  const Data value = Fill(declared_[name]);
  --depth_;
  return values_[name] = value;
}

Data Variables::Fill(const Data& data) {
  if (data.Is(Data::Kind::Text)) return HoldsDollar(data.Text()) ? FillScalar(data.Text()) : data;
  const Data filled = MapValues(data, [this](const Data& value) { return Fill(value); });
  if (!filled.Is(Data::Kind::Map) || std::ranges::none_of(filled.Entries(), HoldsDollar, &Data::Entry::first)) {
    return filled;
  }
  Data renamed;
  // Keys that become equal merge: with a = x, the keys `$a` and `x` end as one `x` with the later
  // value.
  for (const auto& [key, value] : filled.Entries()) renamed = With(renamed, FillText(key), value);
  return renamed;
}

std::string Variables::FillText(const std::string& text) { return HoldsDollar(text) ? AsText(FillScalar(text)) : text; }

Data Variables::FillScalar(std::string_view text) {
  std::string result;
  for (size_t at = 0; at < text.size();) {
    const std::string_view after = text.substr(at + 1);
    const bool braced = after.starts_with('{');
    if (text[at] != '$' || (!braced && NameLength(after) == 0)) {
      result += text[at];
      // `$$` writes one dollar and skips both, so `$$a` gives the text `$a`.
      at += text[at] == '$' && after.starts_with('$') ? 2 : 1;
      continue;
    }
    const size_t end = braced ? after.find('}') : NameLength(after);
    if (end == std::string_view::npos) RaiseFault(fmt::format("a '}}' is missing in '{}'", text));
    const std::string_view formula = after.substr(braced, end - braced);
    // Counts the dollar and both braces. In `${a+1}` the `}` is at 4 of `after`, so the formula
    // has 3 characters and the length is 6.
    const size_t length = 1 + end + braced;
    const Data value =
        depth_ ? Formula(formula, *this).Value() : Within(text, [&] { return Formula(formula, *this).Value(); });
    // Returned before being made a text, so it keeps its kind.
    if (length == text.size()) return value;
    result += Within(text, [&] { return AsText(value); });
    at += length;
  }
  return Data::OfText(std::move(result));
}

}  // namespace bake
