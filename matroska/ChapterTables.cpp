/*
 * Steers the reading of a Matroska file's chapters with constant tables: each pairs a child
 * element's ID with the function that stores its value or reads a record with another table.
 * Control descends from ChaptersTable to the editions, their atoms, and the atoms' displays, track
 * numbers and nested atoms. The tables stand innermost first, because a parent's row names its
 * child's table as a template argument.
 */
#include "ChapterTables.h"

#include "ElementIds.h"
#include "MatroskaReader.h"
#include "ReadLimits.h"

namespace
{

// Up to 32 track numbers per atom, over all its ChapterTrack elements; the rest are skipped.
TNext AddTrackNumber(TEbmlElement& element, std::string_view name, TMatroskaChapterAtom& atom)
{
    // Testing before the read keeps the index below inside the array. A full list is no error: the
    // surplus number is skipped and the reading goes on.
    if (atom.TrackNumberCount == TMatroskaChapterAtom::MaxTrackNumbers) {
        element.Skip();
        return TNext::Continue;
    }
    // A number that cannot be read takes no slot: the count moves only with a stored value, so
    // slots 0 to TrackNumberCount - 1 are the filled ones.
    if (const std::optional<std::uint64_t> number = element.ReadValueUINT(name))
        atom.TrackNumbers[static_cast<std::size_t>(atom.TrackNumberCount++)] = *number;
    return TNext::Continue;
}

constexpr TChild<TMatroskaChapterDisplay> ChapterDisplayChildren[] = {
    {ElementId::ChapString, "ChapString", ReadString<&TMatroskaChapterDisplay::ChapString>},
    {ElementId::ChapLanguage, "ChapLanguage", ReadString<&TMatroskaChapterDisplay::ChapLanguage>},
    {ElementId::ChapCountry, "ChapCountry", ReadString<&TMatroskaChapterDisplay::ChapCountry>},
};
constexpr TMasterTable<TMatroskaChapterDisplay> ChapterDisplayTable{
    .Children = ChapterDisplayChildren, .MaxRecords = ReadLimit::ChapterDisplays,
    .LeftOut = &TLeftOutRecords::ChapterDisplays};

// The target is the atom itself, not a record of its own. Two ChapterTrack elements with 2 and 3
// numbers therefore fill slots 0 to 4 of one list.
constexpr TChild<TMatroskaChapterAtom> ChapterTrackChildren[] = {
    {ElementId::ChapterTrackNumber, "ChapterTrackNumber", AddTrackNumber},
};
constexpr TMasterTable<TMatroskaChapterAtom> ChapterTrackTable{ChapterTrackChildren};

// An atom holds atoms: the table refers to itself.
extern const TMasterTable<TMatroskaChapterAtom> ChapterAtomTable;

constexpr TChild<TMatroskaChapterAtom> ChapterAtomChildren[] = {
    {ElementId::ChapterUID, "ChapterUID", ReadUInt<&TMatroskaChapterAtom::ChapterUID>},
    {ElementId::ChapterTimeStart, "ChapterTimeStart", ReadUInt<&TMatroskaChapterAtom::ChapterTimeStart>},
    {ElementId::ChapterTimeEnd, "ChapterTimeEnd", ReadUInt<&TMatroskaChapterAtom::ChapterTimeEnd>},
    {ElementId::ChapterFlagHidden, "ChapterFlagHidden", ReadUInt<&TMatroskaChapterAtom::ChapterFlagHidden>},
    {ElementId::ChapterFlagEnabled, "ChapterFlagEnabled", ReadUInt<&TMatroskaChapterAtom::ChapterFlagEnabled>},
    {ElementId::ChapterPhysicalEquiv, "ChapterPhysicalEquiv", ReadUInt<&TMatroskaChapterAtom::ChapterPhysicalEquiv>},
    {ElementId::ChapterDisplay, "ChapterDisplay", AppendTo<&TMatroskaChapterAtom::Displays, ChapterDisplayTable>},
    {ElementId::ChapterTrack, "ChapterTrack", Inside<ChapterTrackTable>},
    {ElementId::ChapterAtom, "ChapterAtom", AppendTo<&TMatroskaChapterAtom::SubChapters, ChapterAtomTable>},
};
// Serves an edition's Chapters and an atom's SubChapters alike, so both levels have the same limit
// and share one member for what is left out.
constexpr TMasterTable<TMatroskaChapterAtom> ChapterAtomTable{
    .Children = ChapterAtomChildren, .MaxRecords = ReadLimit::ChaptersPerLevel,
    .LeftOut = &TLeftOutRecords::Chapters};

constexpr TChild<TMatroskaEdition> EditionEntryChildren[] = {
    {ElementId::EditionUID, "EditionUID", ReadUInt<&TMatroskaEdition::EditionUID>},
    {ElementId::EditionFlagHidden, "EditionFlagHidden", ReadUInt<&TMatroskaEdition::EditionFlagHidden>},
    {ElementId::EditionFlagDefault, "EditionFlagDefault", ReadUInt<&TMatroskaEdition::EditionFlagDefault>},
    {ElementId::EditionManaged, "EditionManaged", ReadUInt<&TMatroskaEdition::EditionManaged>},
    {ElementId::ChapterAtom, "ChapterAtom", AppendTo<&TMatroskaEdition::Chapters, ChapterAtomTable>},
};
constexpr TMasterTable<TMatroskaEdition> EditionEntryTable{
    .Children = EditionEntryChildren, .MaxRecords = ReadLimit::Editions,
    .LeftOut = &TLeftOutRecords::Editions};

constexpr TChild<TMatroskaReader> ChaptersChildren[] = {
    {ElementId::EditionEntry, "EditionEntry", AppendTo<&TMatroskaReader::Editions, EditionEntryTable>},
};

} // namespace

// The extern declaration in ChapterTables.h gives this constant external linkage. Without that
// include, constexpr would keep it local to this file and other users would not link.
constexpr TMasterTable<TMatroskaReader> ChaptersTable{ChaptersChildren};
