#include "TagTables.h"

#include "MatroskaReader.h"
#include "ReadLimits.h"

namespace
{

// Several Targets elements of one tag all write into its one record.
constexpr TChild<TMatroskaTagTarget> TargetsChildren[] = {
    {0x68CA, "TargetTypeValue", ReadUInt<&TMatroskaTagTarget::TargetTypeValue>},
    {0x63CA, "TargetType", ReadString<&TMatroskaTagTarget::TargetType>},
    {0x63C5, "TrackUID", ReadUInt<&TMatroskaTagTarget::TrackUID>},
    {0x63C9, "EditionUID", ReadUInt<&TMatroskaTagTarget::EditionUID>},
    {0x63C4, "ChapterUID", ReadUInt<&TMatroskaTagTarget::ChapterUID>},
    {0x63C6, "AttachmentUID", ReadUInt<&TMatroskaTagTarget::AttachmentUID>},
};
constexpr TMasterTable<TMatroskaTagTarget> TargetsTable{"Targets :", TargetsChildren};

// A binary value is kept whole, within the limits of a text.
TNext ReadTagBinary(TEbmlElement& element, std::string_view name, TMatroskaSimpleTag& tag)
{
    tag.IsBinary = true;
    tag.TagBinary = element.ReadValueText(name);
    return TNext::Continue;
}

// A simple tag holds simple tags: the table refers to itself.
extern const TMasterTable<TMatroskaSimpleTag> SimpleTagTable;

constexpr TChild<TMatroskaSimpleTag> SimpleTagChildren[] = {
    {0x45A3, "TagName", ReadString<&TMatroskaSimpleTag::TagName>},
    {0x447A, "TagLanguage", ReadString<&TMatroskaSimpleTag::TagLanguage>},
    {0x4484, "TagDefault", ReadUInt<&TMatroskaSimpleTag::TagDefault>},
    // The ID that early writers gave TagDefault.
    {0x44B4, "TagDefault", ReadUInt<&TMatroskaSimpleTag::TagDefault>},
    {0x4487, "TagString", ReadString<&TMatroskaSimpleTag::TagString>},
    {0x4485, "TagBinary", ReadTagBinary},
    {0x67C8, "SimpleTag", AppendTo<&TMatroskaSimpleTag::SubTags, SimpleTagTable>},
};
constexpr TMasterTable<TMatroskaSimpleTag> SimpleTagTable{
    .SectionLine = "SimpleTag :", .Children = SimpleTagChildren, .MaxRecords = ReadLimit::SimpleTagsPerLevel,
    .LeftOut = &TLeftOutRecords::SimpleTags};

constexpr TChild<TMatroskaTag> TagChildren[] = {
    {0x63C0, "Targets", Into<&TMatroskaTag::Targets, TargetsTable>},
    {0x67C8, "SimpleTag", AppendTo<&TMatroskaTag::SimpleTags, SimpleTagTable>},
};
constexpr TMasterTable<TMatroskaTag> TagTable{.SectionLine = "Tag :", .Children = TagChildren, .MaxRecords = ReadLimit::Tags,
    .LeftOut = &TLeftOutRecords::Tags};

constexpr TChild<TMatroskaReader> TagsChildren[] = {
    {0x7373, "Tag", AppendTo<&TMatroskaReader::Tags, TagTable>},
};

} // namespace

constexpr TMasterTable<TMatroskaReader> TagsTable{"Tags :", TagsChildren};
