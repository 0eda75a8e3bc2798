#include "edit/kept_proofs.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

KeptProofs kept_proofs_of(const EditedSet& set, bool saved)
{
    KeptProofs kept;
    if (!saved)
        return kept;
    kept.saved = set.levels;
    kept.proofs = read_proof_file(proof_file_path(set.path));
    return kept;
}

static const KeptProof* proof_of_cells(const KeptProofs& kept, std::uint64_t cells)
{
    const auto found = std::find_if(kept.proofs.begin(), kept.proofs.end(),
                                    [&](const KeptProof& proof) { return proof.cells == cells; });
    return found == kept.proofs.end() ? nullptr : &*found;
}

void take_kept_proof(const KeptProofs& kept, const LevelGrid& grid, LevelProof& proof)
{
    if (const KeptProof* known = proof_of_cells(kept, level_digest(grid)))
        take_kept_plan(proof, grid, known->route, known->gave_up);
}

static bool among(const std::vector<LevelGrid>& levels, std::uint64_t cells)
{
    return std::any_of(levels.begin(), levels.end(),
                       [&](const LevelGrid& grid) { return level_digest(grid) == cells; });
}

// Only the proofs of levels as saved or as edited; a file that was there
// is written even with none left, so that what it said of changed levels
// goes.
static void write_kept_proofs(KeptProofs& kept, const EditedSet& set)
{
    if (kept.saved.empty())
        return;
    kept.proofs.erase(std::remove_if(kept.proofs.begin(), kept.proofs.end(),
                                     [&](const KeptProof& proof) {
                                         return !among(kept.saved, proof.cells) && !among(set.levels, proof.cells);
                                     }),
                      kept.proofs.end());
    const std::string path = proof_file_path(set.path);
    std::error_code error;
    if (!kept.proofs.empty() || std::filesystem::exists(std::filesystem::u8path(path), error))
        write_proof_file(path, kept.proofs);
}

void keep_proof(KeptProofs& kept, const LevelGrid& grid, const LevelProof& proof, const EditedSet& set)
{
    const KeptProof word = {level_digest(grid), route_text(proof.route), proof.planner_gave_up};
    kept.proofs.erase(std::remove_if(kept.proofs.begin(), kept.proofs.end(),
                                     [&](const KeptProof& known) { return known.cells == word.cells; }),
                      kept.proofs.end());
    kept.proofs.push_back(word);
    write_kept_proofs(kept, set);
}

void keep_proofs_of_saved_set(KeptProofs& kept, const EditedSet& set)
{
    kept.saved = set.levels;
    write_kept_proofs(kept, set);
}
