/*
 * Describes in tables how the Attachments element is read: attached files become records in the
 * reader's Attachments, with one handler per child element filling the fields. Of the data itself
 * only the place and size are kept, so memory use does not grow with it.
 */
#include "AttachmentTables.h"

#include "ElementIds.h"
#include "MatroskaReader.h"
#include "ReadLimits.h"

namespace
{

// Records where the data lies and passes over it; of several FileData the last counts.
TNext LocateFileData(TEbmlElement& element, std::string_view, TMatroskaAttachedFile& file)
{
    // The data starts after the element's ID and size fields: at position 1000, with a 2-byte ID
    // and a 4-byte size, that is 1006.
    file.FileDataPosition = element.Position + element.IDLength + element.SizeLength;
    file.FileDataSize = static_cast<std::int64_t>(element.DataSize);
    file.HasFileData = true;
    element.Skip();
    return TNext::Continue;
}

TNext ReadMimeType(TEbmlElement& element, std::string_view name, TMatroskaAttachedFile& file)
{
    if (const std::optional<std::string> text = element.ReadValueText(name)) {
        // Judged on the text before trimming: an empty value, or one that starts with a zero byte,
        // counts as no MIME type.
        file.HasMimeType = !text->empty() && text->front() != '\0';
        file.FileMimeType = TrimmedText(*text);
    }
    return TNext::Continue;
}

constexpr TChild<TMatroskaAttachedFile> AttachedFileChildren[] = {
    {ElementId::FileDescription, "FileDescription", ReadString<&TMatroskaAttachedFile::FileDescription>},
    {ElementId::FileName, "FileName", ReadString<&TMatroskaAttachedFile::FileName>},
    {ElementId::FileMimeType, "FileMimeType", ReadMimeType},
    {ElementId::FileUID, "FileUID", ReadUInt<&TMatroskaAttachedFile::FileUID>},
    {ElementId::FileData, "FileData", LocateFileData},
};
constexpr TMasterTable<TMatroskaAttachedFile> AttachedFileTable{
    .Children = AttachedFileChildren, .MaxRecords = ReadLimit::Attachments,
    .LeftOut = &TLeftOutRecords::Attachments};

constexpr TChild<TMatroskaReader> AttachmentsChildren[] = {
    {ElementId::AttachedFile, "AttachedFile", AppendTo<&TMatroskaReader::Attachments, AttachedFileTable>},
};

} // namespace

// The header's extern declaration, seen first, gives this constexpr table external linkage;
// without it the name would be local to this source.
constexpr TMasterTable<TMatroskaReader> AttachmentsTable{AttachmentsChildren};
