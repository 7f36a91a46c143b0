#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TEbmlReader;

// One element header (ID and data size) read at the file position, and the readers
// of its value. The value readers expect the position at the first data byte (just
// after ReadHeader) and leave it just after the data; they raise TReadError with
// the element's Position when the data is cut short. A value larger than its kind
// may be (ReadLimits.h), or than the model's memory budget allows, is passed over
// and read as nothing.
class TEbmlElement
{
public:
    explicit TEbmlElement(TEbmlReader& reader);

    // Each returns the number of bytes read, or 0 when no valid ID or size could be
    // read: a byte missing, or one that EBML does not allow. ReadHeader also counts
    // the header against the pass's budget, and reads nothing once it is spent.
    int ReadID();
    int ReadSize();
    int ReadHeader();
    // Moves the position past the element's data.
    void Skip();

    std::optional<std::uint64_t> ReadValueUINT(std::string_view name);
    // The text trimmed of leading and trailing bytes 0x00 to 0x20; ReadValueText as stored.
    std::optional<std::string> ReadValueString(std::string_view name);
    std::optional<std::string> ReadValueText(std::string_view name);
    std::optional<double> ReadValueFloat(std::string_view name);
    // The value's first bytes, at most ReadLimit::BinaryPrefixBytes.
    std::vector<std::uint8_t> ReadValueBinary(std::string_view name);

    TEbmlReader& Reader() const { return *Owner; }

    std::int64_t Position = 0;    // of the first ID byte
    std::int64_t TotalLength = 0; // IDLength + SizeLength + DataSize
    std::uint32_t ID = 0;         // with its length-marker bits
    std::int32_t IDLength = 0;
    std::uint64_t DataSize = 0; // below 2^56, so positions plus sizes never overflow
    std::int32_t SizeLength = 0;
    bool SizeUnknown = false; // all data bits of the size set: the element ends with its parent

private:
    bool ReadByte(std::uint8_t& byte);
    // The value's bytes (at most 8, as the caller has checked) as a big-endian number.
    std::uint64_t ReadNumberBytes(std::string_view name);
    // Whether DataSize bytes are left in the file from the current position.
    bool DataFits() const;
    // The value ends past the end of the file.
    [[noreturn]] void RaiseCutShort(std::string_view name) const;

    TEbmlReader* Owner;
};

// The text without its leading and trailing bytes 0x00 to 0x20.
std::string TrimmedText(std::string_view text);
