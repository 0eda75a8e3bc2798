// Any bytes as a level file, as a level source and as a set's name: the
// level tool's readers stay inside their input, place every problem inside
// it, and take a file as the game's own levels (off the layout nowhere)
// only when it is exactly what saving its levels writes back; read as a
// shared set, what they take is what saving those levels writes back
// read again; a name once mended needs no more mending.

#include <cstdint>
#include <string>
#include <string_view>

#include "world/level_check.hpp"
#include "world/level_layout.hpp"
#include "world/level_set.hpp"
#include "level_source.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const CheckedFile checked = check_level_text(bytes);
    const CheckedFile shared = check_level_text(bytes, LAYOUT_GENEROUS);
    for (const CheckedFile* reading : {&checked, &shared})
        for (const FileProblem& problem : reading->problems) {
            if (problem.byte < 0 || problem.byte > static_cast<long long>(size) || problem.line < 1 ||
                problem.column < 1 || problem.column > static_cast<long long>(size) + 1)
                __builtin_trap();
        }
    if (!checked.off_layout) {
        const std::string packed = level_file_text(checked.levels);
        if (bytes != packed && std::string(bytes) + LINE_END != packed)
            __builtin_trap();
        if (shared.off_layout || shared.levels != checked.levels)
            __builtin_trap();
    }
    if (!shared.off_layout) {
        const CheckedFile saved = check_level_text(level_file_text(shared.levels));
        if (saved.off_layout || saved.levels != shared.levels)
            __builtin_trap();
    }

    const std::string name = mended_set_name(std::string(bytes));
    if (mended_set_name(name) != name)
        __builtin_trap();

    const SourceLevel source = read_level_source(bytes);
    if (source.problems.empty() && read_level_source(level_source_text(source.grid, source.title)).grid != source.grid)
        __builtin_trap();
    return 0;
}
