#include "ChapterEnds.h"

#include <cmath>

namespace
{

// Duration x 1,000,000 rounded half to even; a duration that is not a number, not
// positive or too large for 64 bits gives 0 or the largest end.
std::uint64_t DurationEnd(double durationTicks)
{
    const double end = durationTicks * 1'000'000.0;
    if (!(end > 0.0))
        return 0;
    if (end >= 18446744073709551616.0)
        return UINT64_MAX;
    return static_cast<std::uint64_t>(std::nearbyint(end));
}

} // namespace

void FillEditionChapterEnds(std::vector<TMatroskaEdition>& editions, double durationTicks)
{
    const std::uint64_t end = DurationEnd(durationTicks);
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
