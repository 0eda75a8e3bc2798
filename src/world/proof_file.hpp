#pragma once

// The route planner's word on the levels of a set, kept in a file beside
// the set (NAME.proof beside NAME.txt), so that a proof outlives the
// editor. Each is the word on a level's cells, known by their digest: it
// holds for a level with those very cells wherever it stands in the set,
// and for no other. The file is the editor's own, written whole; a damaged
// or foreign one proves nothing, and a line of it that is off its form is
// left out.

#include <cstdint>
#include <string>
#include <vector>

#include "world/level_grid.hpp"

struct KeptProof {
    std::uint64_t cells = 0;  // the level's digest
    std::string route;        // the route's keys, L R U D; empty: none found
    bool gave_up = false;     // the planner ran out of its time
};

// The same for the same cells on every machine (FNV-1a over the codes, row
// by row).
std::uint64_t level_digest(const LevelGrid& grid);

std::string proof_file_path(const std::string& set_path);

// Every well-formed proof of the file, the first of each digest; none when
// it cannot be read, is larger than any set's could be, or is not the
// editor's (its form's line missing).
std::vector<KeptProof> read_proof_file(const std::string& path);
bool write_proof_file(const std::string& path, const std::vector<KeptProof>& proofs);

// The file's text, and the proofs read from a text.
std::string proof_file_text(const std::vector<KeptProof>& proofs);
std::vector<KeptProof> proofs_in_text(std::string text);
