/*
 * Describes how Tags elements become the reader's list of tags. TagsTable appends a TMatroskaTag
 * for a Tag, whose children go either into its one target record or onto its list of simple tags.
 * SimpleTagTable serves both that list and the simple tags nested below, so the result is a tree.
 * The same TagsTable is used in the level-1 loop and when a seek entry leads to Tags behind the
 * first Cluster.
 */
#include "TagTables.h"

#include "ElementIds.h"
#include "MatroskaReader.h"
#include "ReadLimits.h"

namespace
{

// Several Targets elements of one tag all write into its one record.
constexpr TChild<TMatroskaTagTarget> TargetsChildren[] = {
    {ElementId::TargetTypeValue, "TargetTypeValue", ReadUInt<&TMatroskaTagTarget::TargetTypeValue>},
    {ElementId::TargetType, "TargetType", ReadString<&TMatroskaTagTarget::TargetType>},
    {ElementId::TagTrackUID, "TrackUID", ReadUInt<&TMatroskaTagTarget::TrackUID>},
    {ElementId::TagEditionUID, "EditionUID", ReadUInt<&TMatroskaTagTarget::EditionUID>},
    {ElementId::TagChapterUID, "ChapterUID", ReadUInt<&TMatroskaTagTarget::ChapterUID>},
    {ElementId::TagAttachmentUID, "AttachmentUID", ReadUInt<&TMatroskaTagTarget::AttachmentUID>},
};
constexpr TMasterTable<TMatroskaTagTarget> TargetsTable{TargetsChildren};

// A binary value is kept whole, within the limits of a text.
TNext ReadTagBinary(TEbmlElement& element, std::string_view name, TMatroskaSimpleTag& tag)
{
    // Set before the value is read, so the tag is marked binary even if reading the value raises
    // an error.
    tag.IsBinary = true;
    tag.TagBinary = element.ReadValueText(name);
    return TNext::Continue;
}

// A simple tag holds simple tags: the table refers to itself.
extern const TMasterTable<TMatroskaSimpleTag> SimpleTagTable;

// The last row makes reading recursive, one level of calls for each level of nesting;
// ReadLimit::ElementDepth is what bounds it. Both IDs of TagDefault fill the same member.
constexpr TChild<TMatroskaSimpleTag> SimpleTagChildren[] = {
    {ElementId::TagName, "TagName", ReadString<&TMatroskaSimpleTag::TagName>},
    {ElementId::TagLanguage, "TagLanguage", ReadString<&TMatroskaSimpleTag::TagLanguage>},
    {ElementId::TagDefault, "TagDefault", ReadUInt<&TMatroskaSimpleTag::TagDefault>},
    // The ID that early writers gave TagDefault.
    {ElementId::TagDefaultBogus, "TagDefault", ReadUInt<&TMatroskaSimpleTag::TagDefault>},
    {ElementId::TagString, "TagString", ReadString<&TMatroskaSimpleTag::TagString>},
    {ElementId::TagBinary, "TagBinary", ReadTagBinary},
    {ElementId::SimpleTag, "SimpleTag", AppendTo<&TMatroskaSimpleTag::SubTags, SimpleTagTable>},
};
// The limit holds for one parent's list, not for the tree, whose total is bounded by the pass's
// memory budget. What is left out at the various levels adds up in a single counter.
constexpr TMasterTable<TMatroskaSimpleTag> SimpleTagTable{
    .Children = SimpleTagChildren, .MaxRecords = ReadLimit::SimpleTagsPerLevel,
    .LeftOut = &TLeftOutRecords::SimpleTags};

constexpr TChild<TMatroskaTag> TagChildren[] = {
    {ElementId::Targets, "Targets", Into<&TMatroskaTag::Targets, TargetsTable>},
    {ElementId::SimpleTag, "SimpleTag", AppendTo<&TMatroskaTag::SimpleTags, SimpleTagTable>},
};
constexpr TMasterTable<TMatroskaTag> TagTable{.Children = TagChildren, .MaxRecords = ReadLimit::Tags,
    .LeftOut = &TLeftOutRecords::Tags};

// Appending means that the tags of several Tags elements end up in one list.
constexpr TChild<TMatroskaReader> TagsChildren[] = {
    {ElementId::Tag, "Tag", AppendTo<&TMatroskaReader::Tags, TagTable>},
};

} // namespace

constexpr TMasterTable<TMatroskaReader> TagsTable{TagsChildren};
