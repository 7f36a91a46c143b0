#include "ChapterTables.h"

#include "MatroskaReader.h"
#include "ReadLimits.h"

namespace
{

// Up to 32 track numbers per atom, over all its ChapterTrack elements; the rest are skipped.
TNext AddTrackNumber(TEbmlElement& element, std::string_view name, TMatroskaChapterAtom& atom)
{
    if (atom.TrackNumberCount == TMatroskaChapterAtom::MaxTrackNumbers) {
        element.Skip();
        return TNext::Continue;
    }
    if (const std::optional<std::uint64_t> number = element.ReadValueUINT(name))
        atom.TrackNumbers[static_cast<std::size_t>(atom.TrackNumberCount++)] = *number;
    return TNext::Continue;
}

constexpr TChild<TMatroskaChapterDisplay> ChapterDisplayChildren[] = {
    {0x85, "ChapString", ReadString<&TMatroskaChapterDisplay::ChapString>},
    {0x437C, "ChapLanguage", ReadString<&TMatroskaChapterDisplay::ChapLanguage>},
    {0x437E, "ChapCountry", ReadString<&TMatroskaChapterDisplay::ChapCountry>},
};
constexpr TMasterTable<TMatroskaChapterDisplay> ChapterDisplayTable{
    .SectionLine = "Chapter Display :", .Children = ChapterDisplayChildren, .MaxRecords = ReadLimit::ChapterDisplays,
    .LeftOut = &TLeftOutRecords::ChapterDisplays};

constexpr TChild<TMatroskaChapterAtom> ChapterTrackChildren[] = {
    {0x89, "ChapterTrackNumber", AddTrackNumber},
};
constexpr TMasterTable<TMatroskaChapterAtom> ChapterTrackTable{"Chapter track number :", ChapterTrackChildren};

// An atom holds atoms: the table refers to itself.
extern const TMasterTable<TMatroskaChapterAtom> ChapterAtomTable;

constexpr TChild<TMatroskaChapterAtom> ChapterAtomChildren[] = {
    {0x73C4, "ChapterUID", ReadUInt<&TMatroskaChapterAtom::ChapterUID>},
    {0x91, "ChapterTimeStart", ReadUInt<&TMatroskaChapterAtom::ChapterTimeStart>},
    {0x92, "ChapterTimeEnd", ReadUInt<&TMatroskaChapterAtom::ChapterTimeEnd>},
    {0x98, "ChapterFlagHidden", ReadUInt<&TMatroskaChapterAtom::ChapterFlagHidden>},
    {0x4598, "ChapterFlagEnabled", ReadUInt<&TMatroskaChapterAtom::ChapterFlagEnabled>},
    {0x63C3, "ChapterPhysicalEquiv", ReadUInt<&TMatroskaChapterAtom::ChapterPhysicalEquiv>},
    {0x80, "ChapterDisplay", AppendTo<&TMatroskaChapterAtom::Displays, ChapterDisplayTable>},
    {0x8F, "ChapterTrack", Inside<ChapterTrackTable>},
    {0xB6, "ChapterAtom", AppendTo<&TMatroskaChapterAtom::SubChapters, ChapterAtomTable>},
};
constexpr TMasterTable<TMatroskaChapterAtom> ChapterAtomTable{
    .SectionLine = "Chapter Atom :", .Children = ChapterAtomChildren, .MaxRecords = ReadLimit::ChaptersPerLevel,
    .LeftOut = &TLeftOutRecords::Chapters};

constexpr TChild<TMatroskaEdition> EditionEntryChildren[] = {
    {0x45BC, "EditionUID", ReadUInt<&TMatroskaEdition::EditionUID>},
    {0x45BD, "EditionFlagHidden", ReadUInt<&TMatroskaEdition::EditionFlagHidden>},
    {0x45DB, "EditionFlagDefault", ReadUInt<&TMatroskaEdition::EditionFlagDefault>},
    {0x45DD, "EditionManaged", ReadUInt<&TMatroskaEdition::EditionManaged>},
    {0xB6, "ChapterAtom", AppendTo<&TMatroskaEdition::Chapters, ChapterAtomTable>},
};
constexpr TMasterTable<TMatroskaEdition> EditionEntryTable{
    .SectionLine = "Edition entry :", .Children = EditionEntryChildren, .MaxRecords = ReadLimit::Editions,
    .LeftOut = &TLeftOutRecords::Editions};

constexpr TChild<TMatroskaReader> ChaptersChildren[] = {
    {0x45B9, "EditionEntry", AppendTo<&TMatroskaReader::Editions, EditionEntryTable>},
};

} // namespace

constexpr TMasterTable<TMatroskaReader> ChaptersTable{"Chapters :", ChaptersChildren};
