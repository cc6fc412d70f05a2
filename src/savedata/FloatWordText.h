// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word that holds a 32-bit float (功勋) as text: exactly the number it holds.

#include <cstdint>
#include <string>

// The shortest decimal text that reads back as the same float: a whole number in plain digits
// ("1234568", "16777216", never "1.23457e+06"), a fraction with the digits it takes ("1500.5",
// "0.1"), the very large and very small in exponent form where that is shorter ("1e+20", "1e-05");
// "-0", "inf" and "nan" as they are.
std::string FloatWordText(int32_t bits);
