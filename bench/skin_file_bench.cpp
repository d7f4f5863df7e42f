// The skin file's read (header, decompression, body and its look) on files
// crafted to be as large as the reader lets them be, against the carried one:
// what a hostile skin file can cost the GUI thread that attaches it.
//
//   SkinFileRead/<body bytes>   a body of that size (the carried theme, then
//                               unknown sections of noise up to the size),
//                               in the file's largest stream: its line
//                               (BigO, RMS) says how the read grows
//   SkinFileReadCarried         the carried file
//   SkinFileReadLargest         the largest body the reader takes (4 MiB) with
//                               16 sections and 128 palette entries, in a file
//                               of 0.83 MiB, mostly noise
//
// The look is a section of fixed size read field by field, so nothing in
// the body can make the read grow faster than the bytes it decompresses.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "payloads/carried_files.h"
#include "skin_reader.h"
#include "skin_writer.h"

namespace dorvane::skin {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The carried theme with the palette at its largest, then unknown sections
// ("NOIS", skipped by the reader) of noise that does not compress, a fifth of
// the body (at 4 MiB the file is then just under its 1 MiB bound), zeros after
// them: the same mix at every size.
Bytes CraftedFile(std::uint32_t bodySize) {
    const auto carried = SkinFilePayload().Content();
    Theme theme = ReadSkinFile(carried, "").theme;
    theme.palette.resize(MaxPaletteEntries, theme.palette.front());
    std::vector<Section> sections = SectionsOf(theme);
    std::size_t used = BodyHeaderSize + MaxSections * SectionEntrySize;
    for (const Section& s : sections) used += s.bytes.size();
    const std::size_t room = std::min<std::size_t>(bodySize - used, bodySize / 5);
    const std::size_t each = room / (MaxSections - sections.size());
    std::uint32_t x = 2024;
    while (sections.size() < MaxSections) {
        Section noise{Tag("NOIS"), Bytes(each)};
        for (auto& b : noise.bytes)
            b = static_cast<std::uint8_t>((x = x * 1664525 + 1013904223) >> 24);
        sections.push_back(std::move(noise));
    }
    const Bytes body = *BuildBody(sections, "", bodySize);
    const Bytes stream = *CompressBody(body);
    return *PackSkinFile(bodySize, stream, StreamOffset + stream.size());
}

void Read(benchmark::State& state, const Bytes& file) {
    for (auto _ : state) {
        ReadResult read = ReadSkinFile(file, "");
        if (read.error != ReadError::None) state.SkipWithError("the reader refused the file");
        benchmark::DoNotOptimize(read.theme.look);
    }
}

void SkinFileRead(benchmark::State& state) {
    const Bytes file = CraftedFile(static_cast<std::uint32_t>(state.range(0)));
    Read(state, file);
    state.SetComplexityN(state.range(0));
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(SkinFileRead)
    ->RangeMultiplier(2)
    ->Range(128 << 10, MaxBodySize)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void SkinFileReadCarried(benchmark::State& state) {
    const auto carried = SkinFilePayload().Content();
    Read(state, Bytes(carried.begin(), carried.end()));
}
BENCHMARK(SkinFileReadCarried)->Unit(benchmark::kMillisecond);

void SkinFileReadLargest(benchmark::State& state) {
    const Bytes file = CraftedFile(MaxBodySize);
    Read(state, file);
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(SkinFileReadLargest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvane::skin
