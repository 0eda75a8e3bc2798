// Any file beside a set where its proofs are kept: the reader takes only
// proofs of its form (a digest once each, a route of the four keys), no
// more than the editor writes, and what it writes back reads as the very
// same proofs.

#include "fuzz_file.hpp"
#include "world/level_layout.hpp"
#include "world/proof_file.hpp"

static bool same(const std::vector<KeptProof>& a, const std::vector<KeptProof>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].cells != b[i].cells || a[i].route != b[i].route || a[i].gave_up != b[i].gave_up)
            return false;
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<KeptProof> proofs = read_proof_file(write_fuzz_file(data, size));
    if (proofs.size() > 2 * static_cast<std::size_t>(MOST_LEVELS))
        __builtin_trap();
    for (std::size_t i = 0; i < proofs.size(); ++i) {
        if (proofs[i].route.find_first_not_of("LRUD") != std::string::npos)
            __builtin_trap();
        for (std::size_t j = 0; j < i; ++j)
            if (proofs[j].cells == proofs[i].cells)
                __builtin_trap();
    }
    const std::string text = proof_file_text(proofs);
    const std::vector<KeptProof> again = proofs_in_text(text);
    if (!same(proofs, again) || proof_file_text(again) != text)
        __builtin_trap();
    return 0;
}
