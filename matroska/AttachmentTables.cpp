#include "AttachmentTables.h"

#include "MatroskaReader.h"
#include "ReadLimits.h"

namespace
{

// Records where the data lies and passes over it; of several FileData the last counts.
TNext LocateFileData(TEbmlElement& element, std::string_view, TMatroskaAttachedFile& file)
{
    file.FileDataPosition = element.Position + element.IDLength + element.SizeLength;
    file.FileDataSize = static_cast<std::int64_t>(element.DataSize);
    file.HasFileData = true;
    element.Skip();
    return TNext::Continue;
}

TNext ReadMimeType(TEbmlElement& element, std::string_view name, TMatroskaAttachedFile& file)
{
    if (const std::optional<std::string> text = element.ReadValueText(name)) {
        file.HasMimeType = !text->empty() && text->front() != '\0';
        file.FileMimeType = TrimmedText(*text);
    }
    return TNext::Continue;
}

constexpr TChild<TMatroskaAttachedFile> AttachedFileChildren[] = {
    {0x467E, "FileDescription", ReadString<&TMatroskaAttachedFile::FileDescription>},
    {0x466E, "FileName", ReadString<&TMatroskaAttachedFile::FileName>},
    {0x4660, "FileMimeType", ReadMimeType},
    {0x46AE, "FileUID", ReadUInt<&TMatroskaAttachedFile::FileUID>},
    {0x465C, "FileData", LocateFileData},
};
constexpr TMasterTable<TMatroskaAttachedFile> AttachedFileTable{
    .SectionLine = "Attached file :", .Children = AttachedFileChildren, .MaxRecords = ReadLimit::Attachments,
    .LeftOut = &TLeftOutRecords::Attachments};

constexpr TChild<TMatroskaReader> AttachmentsChildren[] = {
    {0x61A7, "AttachedFile", AppendTo<&TMatroskaReader::Attachments, AttachedFileTable>},
};

} // namespace

constexpr TMasterTable<TMatroskaReader> AttachmentsTable{"Attachments :", AttachmentsChildren};
