#pragma once

// Small Matroska files of one text subtitle track, with blocks as a muxer would not
// always write them: for comparing our writers with mkvextract case by case.

#include "EbmlWriter.h"

#include <optional>
#include <string>
#include <vector>

namespace subs
{

using ebml::Bytes;

inline Bytes Text(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

// A block's header: track 1, the timestamp relative to its cluster, the flags.
inline Bytes BlockHeader(int relative, std::uint8_t flags)
{
    return {0x81, static_cast<std::uint8_t>(relative >> 8 & 0xFF), static_cast<std::uint8_t>(relative & 0xFF), flags};
}

inline Bytes Simple(int relative, std::string_view text)
{
    return ebml::Element(0xA3, ebml::Cat({BlockHeader(relative, 0x80), Text(text)}));
}

// A BlockGroup, with its BlockDuration when given and a BlockAdditional when given.
inline Bytes Group(int relative, const Bytes& payload, std::optional<std::uint64_t> duration,
                   std::optional<std::string> addition = std::nullopt, std::uint8_t lacing = 0)
{
    Bytes children = ebml::Element(0xA1, ebml::Cat({BlockHeader(relative, lacing), payload}));
    if (addition)
        children = ebml::Cat({children, ebml::Master(0x75A1, {ebml::Master(0xA6, {ebml::Element(0xA5, Text(*addition))})})});
    if (duration)
        children = ebml::Cat({children, ebml::UInt(0x9B, *duration)});
    return ebml::Element(0xA0, children);
}

inline Bytes Group(int relative, std::string_view text, std::optional<std::uint64_t> duration)
{
    return Group(relative, Text(text), duration);
}

// Frames laced the Xiph way (the lacing byte and sizes come first in the payload).
inline Bytes XiphLaced(const std::vector<std::string>& frames)
{
    Bytes payload{static_cast<std::uint8_t>(frames.size() - 1)};
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        std::size_t size = frames[i].size();
        for (; size >= 255; size -= 255)
            payload.push_back(0xFF);
        payload.push_back(static_cast<std::uint8_t>(size));
    }
    for (const std::string& frame : frames)
        payload = ebml::Cat({payload, Text(frame)});
    return payload;
}

inline Bytes Cluster(std::uint64_t timestamp, std::initializer_list<Bytes> blocks)
{
    return ebml::Element(0x1F43B675, ebml::Cat({ebml::UInt(0xE7, timestamp), ebml::Cat(blocks)}));
}

struct TTrack
{
    std::string CodecId = "S_TEXT/UTF8";
    std::optional<std::string> CodecPrivate;
    Bytes More; // more children of the TrackEntry
};

// The file: header, Segment with Info (timestamp scale), one track, the clusters.
inline Bytes File(const TTrack& track, std::initializer_list<Bytes> clusters, std::uint64_t scale = 1'000'000)
{
    Bytes entry = ebml::Cat({ebml::UInt(0xD7, 1), ebml::UInt(0x73C5, 1007), ebml::UInt(0x83, 0x11),
                             ebml::String(0x86, track.CodecId)});
    if (track.CodecPrivate)
        entry = ebml::Cat({entry, ebml::Element(0x63A2, Text(*track.CodecPrivate))});
    entry = ebml::Cat({entry, track.More});
    const Bytes info = ebml::Master(0x1549A966, {ebml::UInt(0x2AD7B1, scale), ebml::String(0x4D80, "test"),
                                                 ebml::String(0x5741, "test")});
    return ebml::Cat({ebml::Header(), ebml::Master(0x18538067, {info, ebml::Master(0x1654AE6B, {ebml::Element(0xAE, entry)}),
                                                                ebml::Cat(clusters)})});
}

} // namespace subs
