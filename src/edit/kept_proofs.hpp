#pragma once

// The planner's proofs of a set's levels as the editor keeps them beside
// the set (world/proof_file): read when the set is opened, so that a level
// proven before shows so again while its cells are the same; written when
// the planner has spoken on a set that has a file, and when the set is
// saved. The file holds the proofs of the levels as saved and as edited,
// none of a level since changed on both.

#include <string>
#include <vector>

#include "edit/edited_set.hpp"
#include "play/level_proof.hpp"
#include "world/proof_file.hpp"

struct KeptProofs {
    std::vector<KeptProof> proofs;
    // The levels as they are in the set's file; none before it has one.
    std::vector<LevelGrid> saved;
};

// The proofs beside a set opened from its file (`saved`), or none.
KeptProofs kept_proofs_of(const EditedSet& set, bool saved);
// The kept word on `grid`, if there is one, into `proof`.
void take_kept_proof(const KeptProofs& kept, const LevelGrid& grid, LevelProof& proof);
// The planner's word on `grid`, kept, and the file written if the set has
// one.
void keep_proof(KeptProofs& kept, const LevelGrid& grid, const LevelProof& proof, const EditedSet& set);
// The set just saved: its levels as saved, and the file written.
void keep_proofs_of_saved_set(KeptProofs& kept, const EditedSet& set);
