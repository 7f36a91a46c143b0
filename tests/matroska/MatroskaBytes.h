#pragma once

// Matroska elements for byte fixtures, named after the elements they make.

#include "EbmlWriter.h"

#include <vector>

namespace mkv
{

using ebml::Bytes;
using Children = std::initializer_list<Bytes>;

inline Bytes SeekHead(Children seeks) { return ebml::Master(0x114D9B74, seeks); }
// SeekPosition is written on eight bytes, so a seek head's size does not depend on it.
inline Bytes Seek(std::uint32_t id, std::uint64_t position)
{
    return ebml::Master(0x4DBB, {ebml::Binary(0x53AB, ebml::Id(id)), ebml::UInt(0x53AC, position, 8)});
}
inline Bytes Info(Children values) { return ebml::Master(0x1549A966, values); }
inline Bytes Tracks(Children entries) { return ebml::Master(0x1654AE6B, entries); }
inline Bytes TrackEntry(Children values) { return ebml::Master(0xAE, values); }
inline Bytes Video(Children values) { return ebml::Master(0xE0, values); }
inline Bytes Audio(Children values) { return ebml::Master(0xE1, values); }
inline Bytes Attachments(Children files) { return ebml::Master(0x1941A469, files); }
inline Bytes AttachedFile(Children values) { return ebml::Master(0x61A7, values); }
inline Bytes Chapters(Children editions) { return ebml::Master(0x1043A770, editions); }
inline Bytes EditionEntry(Children values) { return ebml::Master(0x45B9, values); }
inline Bytes ChapterAtom(Children values) { return ebml::Master(0xB6, values); }
inline Bytes ChapterDisplay(Children values) { return ebml::Master(0x80, values); }
inline Bytes Tags(Children tags) { return ebml::Master(0x1254C367, tags); }
inline Bytes Tag(Children values) { return ebml::Master(0x7373, values); }
inline Bytes Targets(Children values) { return ebml::Master(0x63C0, values); }
inline Bytes SimpleTag(Children values) { return ebml::Master(0x67C8, values); }
inline Bytes Void(std::size_t size) { return ebml::Element(0xEC, Bytes(size)); }
inline Bytes Cues() { return ebml::Master(0x1C53BB6B, {ebml::Master(0xBB, {ebml::UInt(0xB3, 0)})}); }

// An atom with its UID and start (in nanoseconds) and more children.
inline Bytes Atom(std::uint64_t uid, std::uint64_t start, Children more = {})
{
    return ChapterAtom({ebml::UInt(0x73C4, uid), ebml::UInt(0x91, start), ebml::Cat(more)});
}

inline Bytes Name(std::string_view name) { return ebml::String(0x45A3, name); }
inline Bytes Value(std::string_view value) { return ebml::String(0x4487, value); }

// A Matroska file whose Segment starts with a SeekHead naming, by their IDs, the
// elements at the given indexes; the positions follow from the element sizes.
inline Bytes SeekableFile(const std::vector<Bytes>& elements, const std::vector<std::size_t>& named)
{
    const auto idOf = [](const Bytes& element) {
        return std::uint32_t{element[0]} << 24 | std::uint32_t{element[1]} << 16 | std::uint32_t{element[2]} << 8
            | element[3];
    };
    Bytes seeks;
    std::size_t headSize = 0;
    for (int pass = 0; pass < 2; ++pass) {
        seeks.clear();
        for (std::size_t index : named) {
            std::uint64_t position = headSize;
            for (std::size_t i = 0; i < index; ++i)
                position += elements[i].size();
            seeks = ebml::Cat({seeks, Seek(idOf(elements[index]), position)});
        }
        headSize = ebml::Element(0x114D9B74, seeks).size();
    }
    Bytes segmentData = ebml::Element(0x114D9B74, seeks);
    for (const Bytes& element : elements)
        segmentData = ebml::Cat({segmentData, element});
    return ebml::Cat({ebml::Header(), ebml::Element(0x18538067, segmentData)});
}

} // namespace mkv
