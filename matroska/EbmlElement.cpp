/*
 * Decodes one EBML element at a time from the reader's file: first the header, then a value of the
 * kind the caller asks for. ReadHeader fills Position, the lengths and DataSize, and Skip and the
 * value readers rely on those fields and on the file standing at the first data byte. A value is
 * therefore read or skipped once per header, which leaves the file at the next element. Data that
 * runs out raises TReadError, while an oversized value is passed over so that reading can go on.
 */
#include "EbmlElement.h"

#include "EbmlNumbers.h"
#include "EbmlReader.h"
#include "FileReader.h"
#include "ReadError.h"
#include "ReadLimits.h"

#include <algorithm>
#include <array>
#include <bit>

TEbmlElement::TEbmlElement(TEbmlReader& reader)
    : Owner(&reader)
{
}

bool TEbmlElement::ReadByte(std::uint8_t& byte)
{
    return Owner->FileReader().Read(&byte, 1) == 1;
}

int TEbmlElement::ReadID()
{
    // Taken before the first byte is read, so that it is right even when the ID fails and an error
    // message can name the place.
    Position = Owner->FileReader().GetPosition();
    const int length = ReadElementId([this](std::uint8_t& byte) { return ReadByte(byte); }, ID);
    // A failed read leaves the former IDLength, while ID may already hold part of a number, so
    // check the return value before using the fields.
    if (length > 0)
        IDLength = length;
    return length;
}

int TEbmlElement::ReadSize()
{
    const int length = ReadVint([this](std::uint8_t& byte) { return ReadByte(byte); }, DataSize);
    if (length == 0)
        return 0;
    SizeLength = length;
    SizeUnknown = IsUnknownSize(DataSize, length);
    // With a 4-byte ID and the size byte 0x9F, DataSize is 31 and the total 4 + 1 + 31 = 36.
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

std::uint64_t TEbmlElement::ReadNumberBytes(std::string_view name)
{
    std::array<std::uint8_t, 8> bytes;
    const auto size = static_cast<std::size_t>(DataSize);
    if (Owner->FileReader().Read(bytes.data(), size) != size)
        RaiseCutShort(name);
    // Only the bytes just read count, as the rest of the array is uninitialised: 01 02 gives 258.
    return UIntValue(std::span(bytes).first(size));
}

std::optional<std::uint64_t> TEbmlElement::ReadValueUINT(std::string_view name)
{
    if (DataSize > ReadLimit::UIntBytes) {
        // Checked before the seek, which would otherwise step over the missing bytes without an
        // error.
        if (!DataFits())
            RaiseCutShort(name);
        Skip();
        return std::nullopt;
    }
    return ReadNumberBytes(name);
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
    if (text)
        *text = TrimmedText(*text);
    return text;
}

std::optional<double> TEbmlElement::ReadValueFloat(std::string_view name)
{
    if (DataSize > ReadLimit::FloatBytes && DataFits()) {
        Skip();
        return std::nullopt;
    }
    // An empty value ends here too, since 0 is neither length.
    if (DataSize != 4 && DataSize != 8)
        throw TReadError({QT_TRANSLATE_NOOP("ReadError", "the %1 element at byte %2 holds %3 bytes, not a number of 4 or 8"),
                          {std::string(name), std::to_string(Position), std::to_string(DataSize)}});
    const std::uint64_t bits = ReadNumberBytes(name);
    // The four bytes 47 3B 80 00 become the float 48000, widened to double.
    return DataSize == 4 ? std::bit_cast<float>(static_cast<std::uint32_t>(bits)) : std::bit_cast<double>(bits);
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
    // Passes over what was not kept, so the next header is read from the right place.
    file.Seek(static_cast<std::int64_t>(DataSize - kept), TSeekOrigin::Current);
    return data;
}

std::string TrimmedText(std::string_view text)
{
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as padding
    // without the cast.
    const auto isPadding = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    const auto first = std::find_if_not(text.begin(), text.end(), isPadding);
    // The backward search stops at first, so text made of padding alone gives an empty string.
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isPadding).base();
    return std::string(first, last);
}
