#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/arguments.h"

/// The `FIELD OP VALUE` of an `until`. Nothing is true of a slime that is not there. A screen or popup is `==` when it
/// is among those on show, and "none" when there are none.
class Condition {
public:
    explicit Condition(Arguments& arguments);

    bool Holds() const;
    /// What was wanted and what is so, for when it does not hold.
    std::string Complaint() const;

private:
    enum class Field { X, Y, Vx, Vy, Health, Grounded, Mode, Screen, Popup };
    enum class Comparison { Equal, Unequal, Less, Greater };

    bool IsNumeric() const { return field <= Field::Health; }
    // What the field is now; nothing without a slime.
    std::optional<float> Number() const;
    std::vector<std::string> Names() const;

    std::string text;
    Field field;
    Comparison comparison;
    float number = 0;
    std::string name;
};
