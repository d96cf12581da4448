// Figures as the report's pages print them: a quantity with the digits it has as stored (no
// exponent, no rounding), a sum of quantities with the decimals of its addends, money with two
// decimals; every figure with its thousands separated by commas ("1,234,567.5", "1,234.50").
#pragma once

#include <map>
#include <string>

namespace reportapp {

// A stored quantity: the fewest digits that give back the stored value.
std::string number(double v);
// An amount of money: two decimals.
std::string money(double v);

// A sum of stored quantities. It prints with as many decimals as its most precise addend has,
// so that the rounding of the additions never shows ("0.1" and "0.2" make "0.3").
class Quantity {
public:
    Quantity() = default;
    explicit Quantity(double v) { add(v); }
    void add(double v);
    void add(const Quantity& q);
    double value() const { return sum_; }
    std::string text() const;

private:
    double sum_ = 0;
    int decimals_ = 0;
};

// Quantities totalled by unit, as printed: "3 each; 4 g" (a quantity without a unit alone).
std::string quantitiesByUnit(const std::map<std::string, Quantity>& byUnit);

} // namespace reportapp
