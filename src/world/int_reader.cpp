/*
 * Extracts into a wider long long first, then refuses what an int cannot hold, leaving target
 * untouched.
 */
#include "world/int_reader.hpp"

#include <climits>

bool read_int(std::istream& in, int& target)
{
    long long value = 0;
    if (!(in >> value))
        return false;
    if (value < INT_MIN || value > INT_MAX) {
        in.setstate(std::ios::failbit);
        return false;
    }
    target = static_cast<int>(value);
    return true;
}
