/*
 * Hands each planned output to its native writer and supplies the writers with track frames. The
 * constructor notes which tracks will be wanted, and the first request for frames reads them
 * together. They then wait in a map, from which each is moved out when its writer asks.
 */
#include "NativeWriter.h"

#include "NativePath.h"
#include "WriterTable.h"

#include <QCoreApplication>

#include <algorithm>

TNativeInput::TNativeInput(QString inputPath, const std::vector<TPlannedOutput>& outputs) : InputPath(std::move(inputPath))
{
    // Only tracks carry a track number.
    for (const TPlannedOutput& output : outputs)
        if (output.Source.TrackNumber != 0 && NativeWrites(output)
            && std::find(FrameTracks.begin(), FrameTracks.end(), output.Source.TrackNumber) == FrameTracks.end())
            FrameTracks.push_back(output.Source.TrackNumber);
}

TNativeInput::~TNativeInput() = default;

TNativeResult TNativeInput::Write(const TPlannedOutput& output, const TPlaceAt& target, const std::atomic<bool>& stop)
{
    // Checked first because the row's Native is called below without a test of its own.
    if (!NativeWrites(output))
        return {TNativeOutcome::GiveWay, QCoreApplication::translate("NativeWriter", "no native writer for this output")};
    return WriterRow(output.Kind, output.Source.CodecId).Native(*this, output, target, stop);
}

TTrackFrames TNativeInput::TakeFrames(std::uint32_t trackNumber, const std::atomic<bool>& stop)
{
    if (!Frames) {
        Frames = std::make_unique<TFramesSource>(NativePath(InputPath));
        // The track asked for joins the pass even if no output named it: with 2 and 3 noted, a
        // first call for 5 reads 2, 3 and 5.
        std::vector<std::uint32_t> tracks = FrameTracks;
        if (std::find(tracks.begin(), tracks.end(), trackNumber) == tracks.end())
            tracks.push_back(trackNumber);
        std::vector<TTrackFrames> frames = Frames->Read(tracks, stop);
        for (std::size_t i = 0; i < tracks.size(); ++i)
            Read.emplace(tracks[i], std::move(frames[i]));
    }
    if (const auto found = Read.find(trackNumber); found != Read.end()) {
        TTrackFrames frames = std::move(found->second);
        // The entry's frames are moved out, so it must go: a later call for this track then reads
        // the file again instead of finding an emptied entry.
        Read.erase(found);
        return frames;
    }
    return Frames->Read(trackNumber, stop);
}

TNativeResult WriteNativeOutput(const QString& inputPath, const TPlannedOutput& output, const TPlaceAt& target,
                                const std::atomic<bool>& stop)
{
    return TNativeInput(inputPath, {output}).Write(output, target, stop);
}
