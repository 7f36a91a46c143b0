#include "EbmlElement.h"

#include "EbmlReader.h"
#include "FileReader.h"
#include "ReadError.h"
#include "ReadLimits.h"

#include <algorithm>
#include <bit>

TEbmlElement::TEbmlElement(TEbmlReader& reader)
    : Owner(&reader)
{
}

bool TEbmlElement::ReadByte(std::uint8_t& byte)
{
    return Owner->FileReader().Read(&byte, 1) == 1;
}

// The length is the place of the first set bit among the four high bits of the
// first byte (Matroska's EBMLMaxIDLength is 4); the marker bit stays in the ID. IDs
// that EBML reserves are read like any other: those with data bits all 1 are unknown
// to the tables, and Matroska's ChapterDisplay is 0x80, data bits all 0.
int TEbmlElement::ReadID()
{
    Position = Owner->FileReader().GetPosition();
    std::uint8_t byte;
    if (!ReadByte(byte))
        return 0;
    const int length = std::countl_zero(byte) + 1;
    if (length > 4)
        return 0;
    ID = byte;
    for (int i = 1; i < length; ++i) {
        if (!ReadByte(byte))
            return 0;
        ID = ID << 8 | byte;
    }
    IDLength = length;
    return length;
}

// An all-ones size ("unknown" in EBML) reads as 2^(7n) - 1, which reaches beyond
// the end of any real file, and sets SizeUnknown.
int TEbmlElement::ReadSize()
{
    std::uint8_t byte;
    if (!ReadByte(byte) || byte == 0) // a first byte of 0: longer than eight bytes
        return 0;
    const int length = std::countl_zero(byte) + 1;
    DataSize = byte & (0xFFu >> length);
    for (int i = 1; i < length; ++i) {
        if (!ReadByte(byte))
            return 0;
        DataSize = DataSize << 8 | byte;
    }
    SizeLength = length;
    SizeUnknown = DataSize == (std::uint64_t{1} << (7 * length)) - 1;
    TotalLength = IDLength + SizeLength + static_cast<std::int64_t>(DataSize);
    return SizeLength;
}

int TEbmlElement::ReadHeader()
{
    if (!Owner->Budget.TakeHeader()) {
        Position = Owner->FileReader().GetPosition();
        return 0;
    }
    const int idLength = ReadID();
    if (idLength == 0)
        return 0;
    const int sizeLength = ReadSize();
    if (sizeLength == 0)
        return 0;
    return idLength + sizeLength;
}

// No log line here: building one for each element skipped would cost most of the
// time of a pass over many small elements.
void TEbmlElement::Skip()
{
    Owner->FileReader().Seek(static_cast<std::int64_t>(DataSize), TSeekOrigin::Current);
}

bool TEbmlElement::DataFits() const
{
    return Owner->FileReader().Holds(DataSize);
}

void TEbmlElement::RaiseCutShort(std::string_view name) const
{
    throw TReadError({QT_TRANSLATE_NOOP("ReadError", "the file ends inside the %1 element at byte %2"),
                      {std::string(name), std::to_string(Position)}});
}

std::optional<std::uint64_t> TEbmlElement::ReadValueUINT(std::string_view name)
{
    if (DataSize > ReadLimit::UIntBytes) {
        if (!DataFits())
            RaiseCutShort(name);
        Skip();
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (std::uint64_t i = 0; i < DataSize; ++i) {
        std::uint8_t byte;
        if (!ReadByte(byte))
            RaiseCutShort(name);
        value = (value << 8) | byte;
    }
    Owner->LogValue(name, std::to_string(value));
    return value;
}

// A size beyond the bytes left raises the read error before anything is allocated,
// and one beyond the limit or the budget allocates nothing either.
std::optional<std::string> TEbmlElement::ReadValueText(std::string_view name)
{
    if (!DataFits())
        RaiseCutShort(name);
    if (!Owner->Budget.TakeText(DataSize)) {
        Skip();
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(DataSize), '\0');
    if (Owner->FileReader().Read(text.data(), text.size()) != text.size())
        RaiseCutShort(name);
    return text;
}

std::optional<std::string> TEbmlElement::ReadValueString(std::string_view name)
{
    std::optional<std::string> text = ReadValueText(name);
    if (text) {
        *text = TrimmedText(*text);
        Owner->LogValue(name, *text);
    }
    return text;
}

std::optional<double> TEbmlElement::ReadValueFloat(std::string_view name)
{
    if (DataSize > ReadLimit::FloatBytes && DataFits()) {
        Skip();
        return std::nullopt;
    }
    if (DataSize != 4 && DataSize != 8)
        throw TReadError({QT_TRANSLATE_NOOP("ReadError", "the %1 element at byte %2 holds %3 bytes, not a number of 4 or 8"),
                          {std::string(name), std::to_string(Position), std::to_string(DataSize)}});
    std::uint64_t bits = 0;
    for (std::uint64_t i = 0; i < DataSize; ++i) {
        std::uint8_t byte;
        if (!ReadByte(byte))
            RaiseCutShort(name);
        bits = (bits << 8) | byte;
    }
    const double value = DataSize == 4 ? std::bit_cast<float>(static_cast<std::uint32_t>(bits))
                                       : std::bit_cast<double>(bits);
    Owner->LogValue(name, std::to_string(value));
    return value;
}

std::vector<std::uint8_t> TEbmlElement::ReadValueBinary(std::string_view name)
{
    if (!DataFits())
        RaiseCutShort(name);
    TFileReader& file = Owner->FileReader();
    const std::uint64_t kept = std::min(DataSize, ReadLimit::BinaryPrefixBytes);
    std::vector<std::uint8_t> data(static_cast<std::size_t>(kept));
    if (file.Read(data.data(), data.size()) != data.size())
        RaiseCutShort(name);
    file.Seek(static_cast<std::int64_t>(DataSize - kept), TSeekOrigin::Current);
    return data;
}

std::string TrimmedText(std::string_view text)
{
    const auto isPadding = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    const auto first = std::find_if_not(text.begin(), text.end(), isPadding);
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isPadding).base();
    return std::string(first, last);
}
