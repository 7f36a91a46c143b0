#include "ChapterEnds.h"

#include <cmath>

namespace
{

// The duration in nanoseconds (ticks times nanoseconds per tick), rounded half to
// even; one that is not a number, not positive or too large for 64 bits gives 0 or
// the largest end. Before any segment information the scale is 0, and so is the end.
std::uint64_t DurationEnd(const TMatroskaSegmentInfo& info)
{
    const double end = info.Duration * static_cast<double>(info.TimecodeScale);
    if (!(end > 0.0))
        return 0;
    if (end >= 18446744073709551616.0)
        return UINT64_MAX;
    return static_cast<std::uint64_t>(std::nearbyint(end));
}

} // namespace

void FillEditionChapterEnds(std::vector<TMatroskaEdition>& editions, const TMatroskaSegmentInfo& info)
{
    const std::uint64_t end = DurationEnd(info);
    for (TMatroskaEdition& edition : editions)
        FillChapterEnds(edition.Chapters, end);
}

// The nesting is bounded by the reader's depth limit, so the recursion is too.
void FillChapterEnds(std::vector<TMatroskaChapterAtom>& atoms, std::uint64_t defaultEnd)
{
    if (atoms.empty())
        return;
    if (atoms.back().ChapterTimeEnd == 0)
        atoms.back().ChapterTimeEnd = defaultEnd;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        if (atoms[i].ChapterTimeEnd == 0 && i + 1 < atoms.size())
            atoms[i].ChapterTimeEnd = atoms[i + 1].ChapterTimeStart;
        FillChapterEnds(atoms[i].SubChapters, atoms[i].ChapterTimeEnd);
    }
}
