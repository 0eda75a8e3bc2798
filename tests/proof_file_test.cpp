// The planner's proofs kept beside a set: written and read back the same,
// read generously (CR LF, a byte-order mark), and nothing taken from a line
// off its form or from a file that is not the editor's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/level_sets.hpp"
#include "world/level_layout.hpp"
#include "world/proof_file.hpp"

// Beside KeptProof, where the comparisons of the standard library find it.
static bool operator==(const KeptProof& a, const KeptProof& b)
{
    return a.cells == b.cells && a.route == b.route && a.gave_up == b.gave_up;
}

namespace {

using namespace snake;

const std::vector<KeptProof> PROOFS = {
    {0x0123456789abcdefull, "UURRD", false},
    {0xfedcba9876543210ull, "", false},
    {0x1ull, "L", true},
};

TEST(ProofFile, WrittenAndReadBackTheSame)
{
    const std::string path = in_sandbox("Zamki.proof");
    ASSERT_TRUE(write_proof_file(path, PROOFS));
    EXPECT_EQ(read_proof_file(path), PROOFS);
    EXPECT_EQ(proof_file_path("media/levels/Zamki.txt"), "media/levels/Zamki.proof");
    EXPECT_EQ(proof_file_path("Zamki.lvl"), "Zamki.lvl.proof");
    EXPECT_NE(level_digest(empty_grid()), level_digest(two_levels()[0]));
}

TEST(ProofFile, ReadGenerouslyAndTrustingNothingOffItsForm)
{
    const std::string good = proof_file_text(PROOFS);
    std::string crlf;
    for (const char c : good)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string form = "glidora-dowody 1\n";
    struct Case {
        const char* what;
        std::string text;
        std::vector<KeptProof> read;
    };
    const std::vector<Case> cases = {
        {"CR LF", crlf, PROOFS},
        {"a byte-order mark", "\xEF\xBB\xBF" + good, PROOFS},
        {"no line of its form", "0123456789abcdef UURRD\n", {}},
        {"another form", "glidora-dowody 2\n0123456789abcdef UURRD\n", {}},
        {"a digest too short", form + "123456789abcdef UURRD\n", {}},
        {"a digest in capitals", form + "0123456789ABCDEF UURRD\n", {}},
        {"a key no route has", form + "0123456789abcdef UURXD\n", {}},
        {"no route at all", form + "0123456789abcdef\n", {}},
        {"a word too many", form + "0123456789abcdef UURRD poddal-sie tak\n", {}},
        {"another word for giving up", form + "0123456789abcdef UURRD poddany\n", {}},
        {"a bad line among good ones", form + "0123456789abcdef UURRD\nxyz\n0000000000000001 L poddal-sie\n",
         {PROOFS[0], PROOFS[2]}},
        {"the first of a digest counts", form + "0000000000000001 L poddal-sie\n0000000000000001 R\n", {PROOFS[2]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(proofs_in_text(c.text), c.read);
    }
    EXPECT_TRUE(read_proof_file(in_sandbox("nie-ma.proof")).empty());
}

}  // namespace
