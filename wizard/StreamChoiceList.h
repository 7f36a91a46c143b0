#pragma once

#include "SelectionChoices.h"

#include <vector>

// Page 2's check list: the choices offered for the read files, in list order, which
// of them are ticked, and the selection they make. The window's list mirrors it row
// for row.
class TStreamChoiceList
{
public:
    // Offers these choices (StreamListChoices of the files as they are now). A choice
    // still offered keeps its tick, whatever its count is now: files read or removed
    // since the user ticked it change the counts, not the user's choice. A choice no
    // longer offered loses its tick; a new one comes unticked.
    void Refill(std::vector<TSelectionChoice> choices);

    const std::vector<TSelectionChoice>& Choices() const { return Offered; }
    // A row the list does not have is not ticked, and ticking it changes nothing.
    bool IsTicked(int row) const;
    void SetTicked(int row, bool ticked);
    void TickAll(bool ticked);

    TChapterFormat ChapterFormat() const { return Format; }
    void SetChapterFormat(TChapterFormat format) { Format = format; }

    // What the ticked choices select together, the chapters in the chapter format.
    TSelection Selection() const;

private:
    std::vector<TSelectionChoice> Offered;
    std::vector<bool> Ticked; // one per offered choice
    TChapterFormat Format = TChapterFormat::Simple;
};
