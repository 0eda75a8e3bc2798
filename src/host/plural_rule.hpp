#pragma once

#include <string>

// Which of a text's plural forms a count takes, by the rule a catalog's
// header gives ("Plural-Forms: nplurals=3; plural=(n==1 ? 0 : ...);"): an
// expression in C over the count n, as GNU gettext reads it, of numbers,
// n, ! * / % + - < > <= >= == != && || ?: and parentheses.

// The rule of a catalog's header, or "" when it names none.
std::string plural_rule_of_header(const std::string& header);

// False for a rule that is no such expression (or divides by zero at n).
bool plural_form_of(const std::string& rule, unsigned long n, unsigned long& form);
