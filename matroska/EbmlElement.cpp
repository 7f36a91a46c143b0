#include "EbmlElement.h"

#include "EbmlReader.h"
#include "ElementIds.h"
#include "FileReader.h"
#include "ReadError.h"

#include <algorithm>
#include <bit>
#include <cstdio>

TEbmlElement::TEbmlElement(TEbmlReader& reader)
    : Owner(&reader)
{
}

bool TEbmlElement::ReadByte(std::uint8_t& byte)
{
    return Owner->FileReader().Read(&byte, 1) == 1;
}

// The length is the place of the first set bit among the four high bits of the
// first byte; the marker bit stays in the ID.
int TEbmlElement::ReadID()
{
    Position = Owner->FileReader().GetPosition();
    ID = 0;
    std::uint32_t marker = 0x80;
    for (int length = 1; length <= 4; ++length) {
        std::uint8_t byte;
        if (!ReadByte(byte))
            return 0;
        ID |= byte;
        if ((ID & marker) == marker) {
            IDLength = length;
            return length;
        }
        if (length < 4) {
            marker <<= 7;
            ID <<= 8;
        }
    }
    // No length bit: four bytes consumed, and an ID that matches no element.
    ID = ElementId::Invalid;
    IDLength = 4;
    return IDLength;
}

// An all-ones size ("unknown" in EBML) reads as 2^(7n) - 1, which reaches beyond
// the end of any real file, and sets SizeUnknown.
int TEbmlElement::ReadSize()
{
    DataSize = 0;
    std::uint64_t marker = 0x80;
    int length = 1;
    for (;; ++length) {
        std::uint8_t byte;
        if (!ReadByte(byte))
            return 0;
        DataSize |= byte;
        if ((DataSize & marker) == marker) {
            DataSize &= ~marker;
            break;
        }
        if (length == 8)
            break; // a first byte of 0: the eight bytes read as a number below 2^56
        marker <<= 7;
        DataSize <<= 8;
    }
    SizeLength = length;
    SizeUnknown = DataSize == (std::uint64_t{1} << (7 * length)) - 1;
    TotalLength = IDLength + SizeLength + static_cast<std::int64_t>(DataSize);
    return SizeLength;
}

int TEbmlElement::ReadHeader()
{
    const int idLength = ReadID();
    if (idLength == 0)
        return 0;
    const int sizeLength = ReadSize();
    if (sizeLength == 0)
        return 0;
    return idLength + sizeLength;
}

void TEbmlElement::Skip()
{
    Owner->LogMessage("Skipping element with ID " + HexText(ID) + " at position " + std::to_string(Position));
    Owner->FileReader().Seek(static_cast<std::int64_t>(DataSize), TSeekOrigin::Current);
}

bool TEbmlElement::DataFits() const
{
    const TFileReader& file = Owner->FileReader();
    const std::int64_t size = file.GetSize();
    const std::int64_t position = file.GetPosition();
    return size >= 0 && position >= 0 && position <= size
        && DataSize <= static_cast<std::uint64_t>(size - position);
}

void TEbmlElement::RaiseReadError(std::string_view valueReader, std::string_view name, std::string_view end) const
{
    std::string message(valueReader);
    message.append(" ").append(name).append(" : read error at position ");
    message.append(std::to_string(Position)).append(end);
    throw TReadError(message);
}

// The count is the size's low 32 bits taken as signed; of more than eight bytes only
// the last eight count, so the others are passed over rather than read.
std::uint64_t TEbmlElement::ReadValueUINT(std::string_view name)
{
    const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(DataSize));
    std::uint64_t value = 0;
    if (count > 0) {
        if (count > 8)
            Owner->FileReader().Seek(count - 8, TSeekOrigin::Current);
        for (int i = std::min(count, 8); i > 0; --i) {
            std::uint8_t byte;
            if (!ReadByte(byte))
                RaiseReadError("ReadValueUINT", name);
            value = (value << 8) | byte;
        }
    }
    Owner->LogValue(name, std::to_string(value));
    return value;
}

// A size beyond the bytes left raises the read error before anything is allocated,
// so a crafted size cannot exhaust memory.
std::string TEbmlElement::ReadValueString(std::string_view name)
{
    if (!DataFits())
        RaiseReadError("ReadValueString", name);
    std::string text(static_cast<std::size_t>(DataSize), '\0');
    if (Owner->FileReader().Read(text.data(), text.size()) != text.size())
        RaiseReadError("ReadValueString", name);
    const auto isPadding = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    const auto first = std::find_if_not(text.begin(), text.end(), isPadding);
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isPadding).base();
    text = std::string(first, last);
    Owner->LogValue(name, text);
    return text;
}

double TEbmlElement::ReadValueFloat(std::string_view name)
{
    if (DataSize != 4 && DataSize != 8) {
        std::string message = "ReadValueFloat " + std::string(name) + " : Float wrong length ("
            + std::to_string(DataSize) + ") at position " + std::to_string(Position) + " (length must be 4 or 8).";
        throw TReadError(message);
    }
    std::uint64_t bits = 0;
    for (std::uint64_t i = 0; i < DataSize; ++i) {
        std::uint8_t byte;
        if (!ReadByte(byte))
            RaiseReadError("ReadValueFloat", name);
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
        RaiseReadError("ReadValueBinary", name, ".");
    std::vector<std::uint8_t> data(static_cast<std::size_t>(DataSize));
    if (Owner->FileReader().Read(data.data(), data.size()) != data.size())
        RaiseReadError("ReadValueBinary", name, ".");
    return data;
}

std::string HexText(std::uint32_t value)
{
    char text[9];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
    return text;
}
