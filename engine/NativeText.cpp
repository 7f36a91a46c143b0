/*
 * Turns a subtitle track into a file by taking its frames, building the whole text in memory and
 * writing that out; the three public writers differ only in the format they pass.
 */
#include "NativeText.h"

#include "ByteCopy.h"
#include "SubtitleText.h"

namespace
{

TNativeResult WriteText(TTextFormat format, TNativeInput& input, const TPlannedOutput& output,
                        const TPlaceAt& target, const std::atomic<bool>& stop)
{
    // stop is looked at only while the frames are read: the conversion and the write below are not
    // given it.
    const TTrackFrames frames = input.TakeFrames(output.Source.TrackNumber, stop);
    if (frames.Stopped)
        return {TNativeOutcome::Stopped, {}};
    if (!frames.GiveWay.empty())
        return {TNativeOutcome::GiveWay, QString::fromStdString(frames.GiveWay)};
    // target is untouched up to here, so a stop, unreadable frames or a text that gives way
    // creates no file.
    const std::variant<std::string, TSubtitleGiveWay> text = SubtitleText(format, frames);
    if (const TSubtitleGiveWay* giveWay = std::get_if<TSubtitleGiveWay>(&text))
        return {TNativeOutcome::GiveWay, QString::fromStdString(giveWay->Reason)};
    // A reference into the variant, which spares a second copy of the whole text.
    const std::string& bytes = std::get<std::string>(text);
    return WriteNewFile(target, bytes.data(), static_cast<qint64>(bytes.size()));
}

} // namespace

TNativeResult WriteSrt(TNativeInput& input, const TPlannedOutput& output, const TPlaceAt& target,
                       const std::atomic<bool>& stop)
{
    return WriteText(TTextFormat::Srt, input, output, target, stop);
}

TNativeResult WriteAss(TNativeInput& input, const TPlannedOutput& output, const TPlaceAt& target,
                       const std::atomic<bool>& stop)
{
    return WriteText(TTextFormat::Ass, input, output, target, stop);
}

TNativeResult WriteWebVtt(TNativeInput& input, const TPlannedOutput& output, const TPlaceAt& target,
                          const std::atomic<bool>& stop)
{
    return WriteText(TTextFormat::WebVtt, input, output, target, stop);
}
