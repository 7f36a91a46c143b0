// Figures of the Matroska reader (see reader-figures.sh):
//   reader-bench pass FILE             one information pass; prints the result, its time
//                                      and the peak resident memory
//   reader-bench time FILE REPEATS     the time of one pass (open, GetSize, Parse):
//                                      median and fastest of REPEATS
//   reader-bench make FILE DATA_BYTES  writes a Matroska file with fixed headers, one
//                                      Cluster of DATA_BYTES (sparse) and tags at the end
//   reader-bench craft KIND FILE       writes a crafted file: "tracks" (1,000,000 empty
//                                      TrackEntries), "editions" (300,000 empty editions),
//                                      "zeros" (a valid start, then 2 GB of zeros, sparse),
//                                      "codec-private" (a CodecPrivate of 1 GiB, sparse);
//                                      and the worst cases of the pass's limits: "voids"
//                                      (10,000,000 empty Voids), "texts" (40 texts of 1 MiB),
//                                      "chapters" (65,536 chapters with a name each)

#include "EbmlWriter.h"
#include "FileReader.h"
#include "MatroskaReader.h"
#include "ReadError.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace
{

using namespace ebml;

bool Pass(const char* path)
{
    TFileReader file(path);
    file.GetSize();
    TMatroskaReader reader(file);
    return reader.Parse();
}

// The headers of an ordinary file: two tracks, chapters, a seek head that names the
// tags after the Cluster.
Bytes Headers(std::uint64_t segmentSize, std::uint64_t tagsPosition)
{
    const Bytes seekHead = Master(0x114D9B74, {Master(0x4DBB, {Binary(0x53AB, Id(0x1254C367)),
                                                                UInt(0x53AC, tagsPosition, 8)})});
    const Bytes info = Master(0x1549A966, {UInt(0x2AD7B1, 1'000'000), Float(0x4489, 3'600'000.0),
                                           String(0x4D80, "bench"), String(0x5741, "bench")});
    const Bytes tracks = Master(0x1654AE6B, {
        Master(0xAE, {UInt(0xD7, 1), UInt(0x73C5, 1), UInt(0x83, 1), String(0x86, "V_MPEG4/ISO/AVC"),
                      Binary(0x63A2, Bytes(40, 1)), Master(0xE0, {UInt(0xB0, 1920), UInt(0xBA, 1080)})}),
        Master(0xAE, {UInt(0xD7, 2), UInt(0x73C5, 2), UInt(0x83, 2), String(0x86, "A_AC3"),
                      String(0x22B59C, "ger"), Master(0xE1, {Float(0xB5, 48000.0), UInt(0x9F, 6)})})});
    const Bytes chapters = Master(0x1043A770, {Master(0x45B9, {
        Master(0xB6, {UInt(0x73C4, 1), UInt(0x91, 0), Master(0x80, {String(0x85, "One")})}),
        Master(0xB6, {UInt(0x73C4, 2), UInt(0x91, 1'800'000'000'000), Master(0x80, {String(0x85, "Two")})})})});
    return Cat({Header(), Id(0x18538067), Size(segmentSize, 8), seekHead, info, tracks, chapters});
}

Bytes Tags()
{
    return Master(0x1254C367, {Master(0x7373, {Master(0x67C8, {String(0x45A3, "TITLE"), String(0x4487, "Bench")})})});
}

int Make(const char* path, std::uint64_t dataBytes)
{
    const Bytes tags = Tags();
    // The sizes of the headers do not depend on the numbers in them.
    const std::size_t headersSize = Headers(0, 0).size();
    const std::size_t segmentDataStart = Header().size() + 4 + 8;
    const Bytes clusterHeader = Cat({Id(0x1F43B675), Size(dataBytes, 8)});
    const std::uint64_t tagsPosition = headersSize - segmentDataStart + clusterHeader.size() + dataBytes;
    const Bytes headers = Headers(tagsPosition + tags.size(), tagsPosition);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(headers.data()), static_cast<std::streamsize>(headers.size()));
    file.write(reinterpret_cast<const char*>(clusterHeader.data()), static_cast<std::streamsize>(clusterHeader.size()));
    file.seekp(static_cast<std::streamoff>(dataBytes), std::ios::cur); // a hole: the reader never reads it
    file.write(reinterpret_cast<const char*>(tags.data()), static_cast<std::streamsize>(tags.size()));
    return file.good() ? 0 : 1;
}

// Bytes, a hole of `zeros` bytes (kept sparse by the file system), more bytes.
bool WriteWithHole(const char* path, const Bytes& bytes, std::uint64_t zeros, const Bytes& after)
{
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file.good())
            return false;
    }
    std::error_code error;
    std::filesystem::resize_file(path, bytes.size() + zeros, error);
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file.write(reinterpret_cast<const char*>(after.data()), static_cast<std::streamsize>(after.size()));
    return !error && file.good();
}

int Craft(const std::string& kind, const char* path)
{
    const Bytes start = Cat({Header(), Id(0x18538067), UnknownSize(),
                             Master(0x1549A966, {UInt(0x2AD7B1, 1'000'000), String(0x4D80, "crafted")})});
    if (kind == "tracks")
        return WriteWithHole(path, Cat({start, Element(0x1654AE6B, Repeated(Master(0xAE, {}), 1'000'000))}), 0, Cluster())
            ? 0 : 1;
    if (kind == "editions")
        return WriteWithHole(path, Cat({start, Element(0x1043A770, Repeated(Master(0x45B9, {}), 300'000))}), 0, Cluster())
            ? 0 : 1;
    if (kind == "zeros")
        return WriteWithHole(path, Cat({start, Master(0x1654AE6B, {Master(0xAE, {UInt(0xD7, 1), UInt(0x83, 1)})})}),
                             2'000'000'000, {}) ? 0 : 1;
    // Worst cases of the pass's own limits: element headers, and the model's memory
    // filled with texts or with records.
    if (kind == "voids")
        return WriteWithHole(path, Cat({start, Repeated(Master(0xEC, {}), 10'000'000)}), 0, Cluster()) ? 0 : 1;
    if (kind == "texts") {
        const Bytes tag = Master(0x7373, {Master(0x67C8, {String(0x45A3, "LYRICS"),
                                                          String(0x4487, std::string(1 << 20, 'x'))})});
        return WriteWithHole(path, Cat({start, Element(0x1254C367, Repeated(tag, 40))}), 0, Cluster()) ? 0 : 1;
    }
    if (kind == "chapters") {
        const Bytes atom = Master(0xB6, {UInt(0x73C4, 1), Master(0x80, {String(0x85, "Chapter")})});
        const Bytes edition = Element(0x45B9, Repeated(atom, 16'384));
        return WriteWithHole(path, Cat({start, Element(0x1043A770, Repeated(edition, 4))}), 0, Cluster()) ? 0 : 1;
    }
    if (kind == "codec-private") {
        constexpr std::uint64_t size = std::uint64_t{1} << 30;
        const Bytes head = Cat({UInt(0xD7, 1), UInt(0x83, 2), String(0x86, "A_MS/ACM"), Id(0x63A2), Size(size)});
        const Bytes entry = Cat({Id(0xAE), Size(head.size() + size)});
        const Bytes tracks = Cat({Id(0x1654AE6B), Size(entry.size() + head.size() + size)});
        return WriteWithHole(path, Cat({start, tracks, entry, head}), size, Cluster()) ? 0 : 1;
    }
    std::fprintf(stderr, "no such kind: %s\n", kind.c_str());
    return 2;
}

int Time(const char* path, int repeats)
{
    std::vector<double> microseconds;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!Pass(path))
            return 1;
        microseconds.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(microseconds.begin(), microseconds.end());
    std::printf("%s: median %.1f us, fastest %.1f us (%d passes)\n", path, microseconds[microseconds.size() / 2],
                microseconds.front(), repeats);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string mode = argc > 2 ? argv[1] : "";
    try {
        if (mode == "pass" && argc == 3) {
            const auto start = std::chrono::steady_clock::now();
            const bool result = Pass(argv[2]);
            const double milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("%s: Parse %s in %.2f ms, peak resident memory %ld KiB\n", argv[2], result ? "true" : "false",
                        milliseconds, usage.ru_maxrss);
            return 0;
        }
        if (mode == "time" && argc == 4)
            return Time(argv[2], std::atoi(argv[3]));
        if (mode == "make" && argc == 4)
            return Make(argv[2], std::strtoull(argv[3], nullptr, 10));
        if (mode == "craft" && argc == 4)
            return Craft(argv[2], argv[3]);
    } catch (const TReadError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: reader-bench pass FILE | time FILE REPEATS | make FILE DATA_BYTES | craft KIND FILE\n");
    return 2;
}
