#include "NativeWriter.h"

#include "ByteCopy.h"
#include "CodecTable.h"
#include "NativePath.h"
#include "SubtitleText.h"
#include "TrackFrames.h"

#include <QCoreApplication>

#include <algorithm>

TNativeInput::TNativeInput(QString inputPath, const std::vector<TPlannedOutput>& outputs) : InputPath(std::move(inputPath))
{
    for (const TPlannedOutput& output : outputs)
        if (output.Kind == TOutputKind::Track && NativeWriterOf(output.Source.CodecId) != TNativeWriter::None
            && std::find(SubtitleTracks.begin(), SubtitleTracks.end(), output.Source.TrackNumber) == SubtitleTracks.end())
            SubtitleTracks.push_back(output.Source.TrackNumber);
}

TNativeInput::~TNativeInput() = default;

TNativeResult TNativeInput::Write(const TPlannedOutput& output, const TPlaceAt& target, const std::atomic<bool>& stop)
{
    if (output.Kind == TOutputKind::Attachment)
        return CopyByteRange(InputPath, output.Source.DataPosition, output.Source.DataSize, target, stop);
    if (output.Kind == TOutputKind::Track && NativeWriterOf(output.Source.CodecId) != TNativeWriter::None)
        return WriteSubtitles(output.Source, target, stop);
    return {TNativeOutcome::GiveWay, QCoreApplication::translate("NativeWriter", "no native writer for this output")};
}

TNativeResult TNativeInput::WriteSubtitles(const TNativeSource& source, const TPlaceAt& target,
                                           const std::atomic<bool>& stop)
{
    if (!Frames) {
        Frames = std::make_unique<TFramesSource>(NativePath(InputPath));
        std::vector<std::uint32_t> tracks = SubtitleTracks;
        if (std::find(tracks.begin(), tracks.end(), source.TrackNumber) == tracks.end())
            tracks.push_back(source.TrackNumber);
        std::vector<TTrackFrames> frames = Frames->Read(tracks, stop);
        for (std::size_t i = 0; i < tracks.size(); ++i)
            Read.emplace(tracks[i], std::move(frames[i]));
    }
    TTrackFrames frames;
    if (const auto found = Read.find(source.TrackNumber); found != Read.end()) {
        frames = std::move(found->second);
        Read.erase(found);
    } else {
        frames = Frames->Read(source.TrackNumber, stop);
    }
    if (frames.Stopped)
        return {TNativeOutcome::Stopped, {}};
    if (!frames.GiveWay.empty())
        return {TNativeOutcome::GiveWay, QString::fromStdString(frames.GiveWay)};
    const std::variant<std::string, TSubtitleGiveWay> text = SubtitleText(NativeWriterOf(source.CodecId), frames);
    if (const TSubtitleGiveWay* giveWay = std::get_if<TSubtitleGiveWay>(&text))
        return {TNativeOutcome::GiveWay, QString::fromStdString(giveWay->Reason)};
    const std::string& bytes = std::get<std::string>(text);
    return WriteNewFile(target, bytes.data(), static_cast<qint64>(bytes.size()));
}

TNativeResult WriteNativeOutput(const QString& inputPath, const TPlannedOutput& output, const TPlaceAt& target,
                                const std::atomic<bool>& stop)
{
    return TNativeInput(inputPath, {output}).Write(output, target, stop);
}
