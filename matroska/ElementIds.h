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
// Global elements: allowed at any level, the top level included.
inline constexpr std::uint32_t Void = 0xEC;
inline constexpr std::uint32_t Crc32 = 0xBF;
} // namespace ElementId

inline constexpr bool IsGlobalElement(std::uint32_t id)
{
    return id == ElementId::Void || id == ElementId::Crc32;
}
