#pragma once

#include <ostream>
#include <string>
#include <vector>

// `cratewick format VALUE...`: prints the short text of each amount (NumberSystem::Output), one per line.
//
// Each value is read in the C locale whatever the process locale is (std::from_chars: full stop, optional
// leading '-', optional exponent); the whole text must be the number and its value must be a finite
// double, so "1,5", "abc", " 5", "nan", "inf" and "1e999" are refused.
//
// All values are checked before anything is printed: when any is refused, every refused value is named on
// err, one line each, nothing goes to out, and the result is 2. No values at all is also an error (2).
// Otherwise the texts go to out and the result is 0.
int RunFormatCommand(const std::vector<std::string>& values, std::ostream& out, std::ostream& err);
