/*
 * Keeps the chain of open elements that tells the reading code where each parent ends, and reads
 * the EBML header with it. Callers push a parent, read child headers while InsideParent holds, and
 * pop it afterwards. An element's end is its Position plus its TotalLength, compared with the file
 * position, so a child's data must be consumed before the next check.
 */
#include "EbmlReader.h"

#include "ElementIds.h"
#include "ElementTable.h"
#include "FileReader.h"
#include "ReadError.h"

namespace
{

// Children of the EBML header; the unsigned values keep their low 32 bits.
constexpr TChild<TEbmlHeader> HeaderChildren[] = {
    {ElementId::EBMLVersion, "EBMLVersion", ReadUInt<&TEbmlHeader::EBMLVersion>},
    {ElementId::EBMLReadVersion, "EBMLReadVersion", ReadUInt<&TEbmlHeader::EBMLReadVersion>},
    {ElementId::EBMLMaxIDLength, "EBMLMaxIDLength", ReadUInt<&TEbmlHeader::EBMLMaxIDLength>},
    {ElementId::EBMLMaxSizeLength, "EBMLMaxSizeLength", ReadUInt<&TEbmlHeader::EBMLMaxSizeLength>},
    {ElementId::DocType, "DocType", ReadString<&TEbmlHeader::DocType>},
    {ElementId::DocTypeVersion, "DocTypeVersion", ReadUInt<&TEbmlHeader::DocTypeVersion>},
    {ElementId::DocTypeReadVersion, "DocTypeReadVersion", ReadUInt<&TEbmlHeader::DocTypeReadVersion>},
};

constexpr TMasterTable<TEbmlHeader> HeaderTable{HeaderChildren};

} // namespace

TEbmlReader::TEbmlReader(TFileReader& fileReader)
    : File(fileReader)
{
}

bool TEbmlReader::ReaderHeader()
{
    TEbmlElement header(*this);
    if (File.GetSize() == 0)
        throw TReadError({QT_TRANSLATE_NOOP("ReadError", "the file is empty"), {}});
    // ID and size are read separately, not by ReadHeader, so that each failure gets its own
    // message.
    if (header.ReadID() == 0 || header.ID != ElementId::Ebml)
        throw TReadError({QT_TRANSLATE_NOOP("ReadError", "the file does not start with an EBML header"), {}});
    if (header.ReadSize() == 0)
        throw TReadError({QT_TRANSLATE_NOOP("ReadError", "the file ends inside its EBML header"), {}});

    // DocType and its versions are not reset: they belong to the file.
    Header.EBMLVersion = 1;
    // Set before the children are read, so a value the header leaves out has its default and not
    // one from an earlier header.
    Header.EBMLReadVersion = 1;
    Header.EBMLMaxIDLength = 4;
    Header.EBMLMaxSizeLength = 8;

    // Unlike the element loop elsewhere, a child header that cannot be read here is
    // an error.
    Push(header);
    try {
        TEbmlElement child(*this);
        while (InsideParent()) {
            if (!ReadChildHeader(child))
                throw TReadError(
                    {QT_TRANSLATE_NOOP("ReadError", "the EBML header is damaged at byte %1"), {std::to_string(child.Position)}});
            ReadChild(child, HeaderTable, Header);
        }
    } catch (...) {
        // Closes the header on the error path too, leaving the stack as it was.
        Pop();
        throw;
    }
    Pop();
    // With nothing open around the header this is true; otherwise it tells whether the enclosing
    // element is used up.
    return !InsideParent();
}

void TEbmlReader::Push(const TEbmlElement& element)
{
    Stack.push_back(element);
}

void TEbmlReader::Pop()
{
    if (!Stack.empty())
        Stack.pop_back();
}

void TEbmlReader::UnwindTo(std::uint32_t id)
{
    // The element with the ID stays open itself; if none has it, the stack ends up empty.
    while (!Stack.empty() && Stack.back().ID != id)
        Stack.pop_back();
}

bool TEbmlReader::InsideParent() const
{
    return !Stack.empty() && File.GetPosition() < Stack.back().Position + Stack.back().TotalLength;
}

bool TEbmlReader::ReadChildHeader(TEbmlElement& child)
{
    if (child.ReadHeader() == 0 || (child.SizeUnknown && RefusesUnknownSizes))
        return false;
    if (Stack.empty())
        return true;
    const std::int64_t parentEnd = Stack.back().Position + Stack.back().TotalLength;
    if (child.Position + child.TotalLength <= parentEnd)
        return true;
    const std::int64_t headerEnd = child.Position + child.IDLength + child.SizeLength;
    // Only an unknown size may be cut to fit, and only when the header itself lies within the
    // parent.
    if (!child.SizeUnknown || headerEnd > parentEnd)
        return false;
    // With a parent ending at 1000 and a child at 900 whose header takes 12 bytes, TotalLength
    // becomes 100 and DataSize 88. SizeUnknown stays set, which EndsAtFileEnd needs later.
    child.TotalLength = parentEnd - child.Position;
    child.DataSize = static_cast<std::uint64_t>(parentEnd - headerEnd);
    return true;
}

bool TEbmlReader::EndsAtFileEnd(const TEbmlElement& child) const
{
    // ReadHeader notes Position before it misses a byte, so a clean end gives exactly the file
    // size; a header cut off midway starts earlier and fails this test.
    return !Stack.empty() && Stack.back().SizeUnknown && child.Position == File.GetSize();
}
