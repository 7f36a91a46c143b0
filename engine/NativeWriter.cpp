#include "NativeWriter.h"

#include "ByteCopy.h"
#include "CodecTable.h"
#include "NativePath.h"
#include "SubtitleText.h"
#include "TrackFrames.h"

#include <QCoreApplication>

namespace
{

TNativeResult WriteSubtitles(const QString& inputPath, const TNativeSource& source, const TPlaceAt& target,
                             const std::atomic<bool>& stop)
{
    const TTrackFrames frames = ReadTrackFrames(NativePath(inputPath), source.TrackNumber, stop);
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

} // namespace

TNativeResult WriteNativeOutput(const QString& inputPath, const TPlannedOutput& output, const TPlaceAt& target,
                                const std::atomic<bool>& stop)
{
    if (output.Kind == TOutputKind::Attachment)
        return CopyByteRange(inputPath, output.Source.DataPosition, output.Source.DataSize, target, stop);
    if (output.Kind == TOutputKind::Track && NativeWriterOf(output.Source.CodecId) != TNativeWriter::None)
        return WriteSubtitles(inputPath, output.Source, target, stop);
    return {TNativeOutcome::GiveWay, QCoreApplication::translate("NativeWriter", "no native writer for this output")};
}
