#include "world/proof_file.hpp"

#include <algorithm>
#include <sstream>

#include "world/byte_order_mark.hpp"
#include "world/file_replace.hpp"
#include "world/level_layout.hpp"
#include "world/level_set.hpp"
#include "world/regular_file.hpp"

constexpr const char* PROOF_SUFFIX = ".proof";
constexpr const char* PROOF_FORM = "glidora-dowody 1";
constexpr const char* PROOF_HEADER =
    "# Dowody poziomów zestawu: skrót pól poziomu, trasa planera (L R U D: w lewo,\n"
    "# w prawo, w górę, w dół; - gdy jej nie znalazł), poddal-sie gdy zabrakło mu czasu.\n"
    "# Plik pisze edytor poziomów; bez niego poziomy są tylko niesprawdzone.\n";
constexpr const char* GAVE_UP_WORD = "poddal-sie";
constexpr const char* NO_ROUTE = "-";
constexpr int DIGEST_DIGITS = 16;

// Two proofs for each level (as saved, and as edited) is the most the
// editor writes; a file larger than a set's, or with more proofs, is none
// of its.
constexpr std::size_t MOST_PROOFS = 2 * MOST_LEVELS;

std::uint64_t level_digest(const LevelGrid& grid)
{
    std::uint64_t digest = 14695981039346656037ull;
    for (const auto& row : grid)
        for (const int code : row)
            digest = (digest ^ static_cast<std::uint64_t>(static_cast<unsigned>(code))) * 1099511628211ull;
    return digest;
}

std::string proof_file_path(const std::string& set_path)
{
    const std::string suffix = LEVEL_SET_SUFFIX;
    const bool has_suffix = set_path.size() > suffix.size() &&
                            set_path.compare(set_path.size() - suffix.size(), suffix.size(), suffix) == 0;
    return (has_suffix ? set_path.substr(0, set_path.size() - suffix.size()) : set_path) + PROOF_SUFFIX;
}

static bool route_keys(const std::string& keys)
{
    return std::all_of(keys.begin(), keys.end(), [](char c) { return c == 'L' || c == 'R' || c == 'U' || c == 'D'; });
}

static bool read_digest(const std::string& text, std::uint64_t& digest)
{
    if (text.size() != DIGEST_DIGITS)
        return false;
    digest = 0;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = c >= 'a' && c <= 'f';
        if (!digit && !letter)
            return false;
        digest = digest << 4 | static_cast<std::uint64_t>(digit ? c - '0' : c - 'a' + 10);
    }
    return true;
}

// DIGEST ROUTE [poddal-sie], blanks between; ROUTE is '-' when none was
// found.
static bool read_proof_line(const std::string& line, KeptProof& proof)
{
    std::istringstream words(line);
    std::string digest, route, gave_up, more;
    words >> digest >> route >> gave_up >> more;
    if (!more.empty() || !read_digest(digest, proof.cells) || route.empty())
        return false;
    if (!gave_up.empty() && gave_up != GAVE_UP_WORD)
        return false;
    proof.gave_up = !gave_up.empty();
    proof.route = route == NO_ROUTE ? "" : route;
    return route == NO_ROUTE || route_keys(route);
}

std::vector<KeptProof> proofs_in_text(std::string text)
{
    drop_byte_order_mark(text);
    std::vector<KeptProof> proofs;
    std::istringstream lines(text);
    std::string line;
    bool form_seen = false;
    while (std::getline(lines, line) && proofs.size() < MOST_PROOFS) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (!form_seen) {
            if (line != PROOF_FORM)
                return {};
            form_seen = true;
            continue;
        }
        KeptProof proof;
        if (!read_proof_line(line, proof))
            continue;
        const bool known = std::any_of(proofs.begin(), proofs.end(),
                                       [&](const KeptProof& kept) { return kept.cells == proof.cells; });
        if (!known)
            proofs.push_back(proof);
    }
    return proofs;
}

std::vector<KeptProof> read_proof_file(const std::string& path)
{
    std::string text;
    if (!read_regular_file(path.c_str(), text, LEVEL_SET_MAX_BYTES + 1) || text.size() > LEVEL_SET_MAX_BYTES)
        return {};
    return proofs_in_text(std::move(text));
}

std::string proof_file_text(const std::vector<KeptProof>& proofs)
{
    std::string text = std::string(PROOF_HEADER) + PROOF_FORM + "\n";
    for (const KeptProof& proof : proofs) {
        // Hexadecimal, the lowest digit last.
        std::string digest(DIGEST_DIGITS, '0');
        std::uint64_t left = proof.cells;
        for (auto digit = digest.rbegin(); digit != digest.rend(); ++digit, left >>= 4)
            *digit = "0123456789abcdef"[left & 0xF];
        text += digest + " " + (proof.route.empty() ? NO_ROUTE : proof.route);
        if (proof.gave_up)
            text += std::string(" ") + GAVE_UP_WORD;
        text += "\n";
    }
    return text;
}

bool write_proof_file(const std::string& path, const std::vector<KeptProof>& proofs)
{
    return replace_file(path.c_str(), proof_file_text(proofs));
}
