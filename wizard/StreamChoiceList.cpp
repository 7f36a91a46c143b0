/*
 * Keeps the ticks in step with the offered choices and turns the ticked ones into one selection
 * through CombineChoices. Offered and Ticked run in parallel, row for row, so Refill replaces both
 * together.
 */
#include "StreamChoiceList.h"

#include <algorithm>

void TStreamChoiceList::Refill(std::vector<TSelectionChoice> choices)
{
    // A choice is the same one when it selects the same: its text holds a count.
    std::vector<TSelection> kept;
    for (std::size_t row = 0; row < Offered.size(); ++row)
        if (Ticked[row])
            kept.push_back(Offered[row].Part);
    // The ticked parts are copied out first because this replaces the choices they came from. With
    // rows A and B, B ticked, a new list of B and C gets the ticks true, false.
    Offered = std::move(choices);
    Ticked.assign(Offered.size(), false);
    for (std::size_t row = 0; row < Offered.size(); ++row)
        Ticked[row] = std::find(kept.begin(), kept.end(), Offered[row].Part) != kept.end();
}

bool TStreamChoiceList::IsTicked(int row) const
{
    return row >= 0 && row < static_cast<int>(Ticked.size()) && Ticked[row];
}

void TStreamChoiceList::SetTicked(int row, bool ticked)
{
    if (row >= 0 && row < static_cast<int>(Ticked.size()))
        Ticked[row] = ticked;
}

void TStreamChoiceList::TickAll(bool ticked)
{
    std::fill(Ticked.begin(), Ticked.end(), ticked);
}

TSelection TStreamChoiceList::Selection() const
{
    std::vector<TSelectionChoice> ticked;
    for (std::size_t row = 0; row < Offered.size(); ++row)
        if (Ticked[row])
            ticked.push_back(Offered[row]);
    return CombineChoices(ticked, Format);
}
