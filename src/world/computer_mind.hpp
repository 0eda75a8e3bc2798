#pragma once

// What a computer snake keeps between its decisions: its own generator (it
// never sees the one that places the food).
struct ComputerMind {
    unsigned random_state;
};
