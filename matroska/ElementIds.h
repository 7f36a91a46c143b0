#pragma once

#include <cstdint>

// IDs that the code names outside the element tables (with their length-marker bits,
// as Matroska writes them).
namespace ElementId
{
inline constexpr std::uint32_t Ebml = 0x1A45DFA3;
inline constexpr std::uint32_t Segment = 0x18538067;
inline constexpr std::uint32_t Cluster = 0x1F43B675;
inline constexpr std::uint32_t Attachments = 0x1941A469;
inline constexpr std::uint32_t Chapters = 0x1043A770;
inline constexpr std::uint32_t Tags = 0x1254C367;
inline constexpr std::uint32_t Cues = 0x1C53BB6B;
inline constexpr std::uint32_t SeekHead = 0x114D9B74;
inline constexpr std::uint32_t Info = 0x1549A966;
inline constexpr std::uint32_t Tracks = 0x1654AE6B;
// Inside a Cluster, read by the block walk.
inline constexpr std::uint32_t ClusterTimestamp = 0xE7;
inline constexpr std::uint32_t SimpleBlock = 0xA3;
inline constexpr std::uint32_t BlockGroup = 0xA0;
inline constexpr std::uint32_t Block = 0xA1;
inline constexpr std::uint32_t BlockDuration = 0x9B;
inline constexpr std::uint32_t BlockAdditions = 0x75A1;
inline constexpr std::uint32_t BlockMore = 0xA6;
inline constexpr std::uint32_t BlockAdditional = 0xA5;
// Inside Cues, read by the cue index.
inline constexpr std::uint32_t CuePoint = 0xBB;
inline constexpr std::uint32_t CueTrackPositions = 0xB7;
inline constexpr std::uint32_t CueTrack = 0xF7;
inline constexpr std::uint32_t CueClusterPosition = 0xF1;
inline constexpr std::uint32_t CueRelativePosition = 0xF0;
// Global elements: allowed at any level, the top level included.
inline constexpr std::uint32_t Void = 0xEC;
inline constexpr std::uint32_t Crc32 = 0xBF;
} // namespace ElementId

inline constexpr bool IsGlobalElement(std::uint32_t id)
{
    return id == ElementId::Void || id == ElementId::Crc32;
}
