#pragma once

#include <string>
#include <vector>

// Another copy of a program running beside this one, as a player who starts
// the game twice has.
struct CopyProcess {
    long long id = -1;  // the process id on Linux, its handle on Windows
};

// This program's own file, for starting copies of it.
std::string this_program();

// Starts `program` with `arguments`; false when it cannot be started.
bool start_copy(const std::string& program, const std::vector<std::string>& arguments, CopyProcess& copy);

// Whether the copy has ended, and if so with which status (without waiting).
bool copy_ended(const CopyProcess& copy, int& status);
