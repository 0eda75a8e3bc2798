#include "world/fixed_random.hpp"

#include <cstdint>

// glibc's TYPE_3 generator: an additive feedback of 31 words, each new
// word the sum of those 31 and 3 places back, seeded through Park and
// Miller's minimal standard generator, its first 310 numbers thrown away.
constexpr int DEGREE = 31;
constexpr int SEPARATION = 3;
constexpr int DISCARDED = 10 * DEGREE;

static std::uint32_t words[DEGREE];
static int front = SEPARATION;
static int rear = 0;
static bool seeded = false;

// seed * 16807 modulo 2^31 - 1, by Schrage's method as glibc computes it.
static std::int32_t minimal_standard_next(std::int32_t word)
{
    const std::int64_t high = word / 127773;
    const std::int64_t low = word % 127773;
    std::int64_t next = 16807 * low - 2836 * high;
    if (next < 0)
        next += 2147483647;
    return static_cast<std::int32_t>(next);
}

static int next_number()
{
    words[front] += words[rear];
    const int number = static_cast<int>(words[front] >> 1);
    front = (front + 1) % DEGREE;
    rear = (rear + 1) % DEGREE;
    return number;
}

void restart_fixed_random(unsigned seed)
{
    seeded = true;
    std::int32_t word = static_cast<std::int32_t>(seed == 0 ? 1 : seed);
    words[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < DEGREE; ++i) {
        word = minimal_standard_next(word);
        words[i] = static_cast<std::uint32_t>(word);
    }
    front = SEPARATION;
    rear = 0;
    for (int i = 0; i < DISCARDED; ++i)
        next_number();
}

int fixed_random()
{
    if (!seeded)
        restart_fixed_random(1);
    return next_number();
}
