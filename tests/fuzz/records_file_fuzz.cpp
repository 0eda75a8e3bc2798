// Any records file: the reader takes only records that are whole, keeps a
// few short lines of a later version, and what it writes back reads as the
// very same records.

#include "fuzz_file.hpp"
#include "world/records_file.hpp"

static bool same(const Records& a, const Records& b)
{
    for (int kind = 0; kind < RECORD_KINDS; ++kind) {
        const Record& x = a.kinds[kind];
        const Record& y = b.kinds[kind];
        if (x.set != y.set || (x.set && (x.value != y.value || x.date != y.date)))
            return false;
    }
    return a.other_lines == b.other_lines;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Records records;
    load_records_from(write_fuzz_file(data, size), records);
    for (int kind = 0; kind < RECORD_KINDS; ++kind) {
        const Record& record = records.kinds[kind];
        if (record.set && (record.value < (kind == RECORD_LEVEL ? 1 : 0) || !is_iso_date(record.date)))
            __builtin_trap();
    }
    if (records.other_lines.size() > 32)
        __builtin_trap();
    for (const std::string& line : records.other_lines)
        if (line.size() > 200 || line.find_first_of("\r\n") != std::string::npos)
            __builtin_trap();

    const std::string text = records_text(records);
    Records again;
    read_records_text(text, again);
    if (!same(records, again) || records_text(again) != text)
        __builtin_trap();
    return 0;
}
