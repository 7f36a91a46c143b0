#include "InfoJson.h"

#include "Formatting.h"
#include "MatroskaInfo.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{

struct TTypeWord
{
    std::uint8_t Type;
    const char* Word;
};

constexpr std::array<TTypeWord, 7> TrackTypeWords{{
    {TrackType::Video, "video"},
    {TrackType::Audio, "audio"},
    {TrackType::Complex, "complex"},
    {TrackType::Logo, "logo"},
    {TrackType::Subtitles, "subtitles"},
    {TrackType::Buttons, "buttons"},
    {TrackType::Control, "control"},
}};

QJsonValue TrackTypeWord(std::uint8_t type)
{
    for (const auto& [code, word] : TrackTypeWords)
        if (code == type)
            return QString::fromLatin1(word);
    return QJsonValue::Null;
}

QString UidText(std::uint64_t uid)
{
    return QString::number(uid);
}

// Zero is what the record holds for a UID the file does not give.
QJsonValue OptionalUid(std::uint64_t uid)
{
    return uid == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(UidText(uid));
}

// Values past 2^53 only come from damaged files; beyond the signed range they are
// written as the nearest double.
QJsonValue Number(std::uint64_t value)
{
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
        return static_cast<qint64>(value);
    return static_cast<double>(value);
}

QJsonValue NumberOrNull(std::uint64_t value)
{
    return value == 0 ? QJsonValue(QJsonValue::Null) : Number(value);
}

QJsonValue TextOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// "hh:mm:ss.nnnnnnnnn", the hours not wrapped.
QString TimeText(std::uint64_t nanoseconds)
{
    const std::uint64_t seconds = nanoseconds / 1'000'000'000;
    return QString::asprintf("%02llu:%02llu:%02llu.%09llu", static_cast<unsigned long long>(seconds / 3600),
                             static_cast<unsigned long long>(seconds / 60 % 60),
                             static_cast<unsigned long long>(seconds % 60),
                             static_cast<unsigned long long>(nanoseconds % 1'000'000'000));
}

// The segment's duration (milliseconds, scaled) in whole nanoseconds; none when the
// file gives no positive duration.
std::uint64_t DurationNanoseconds(double milliseconds)
{
    if (!std::isfinite(milliseconds) || milliseconds <= 0)
        return 0;
    const double nanoseconds = std::nearbyint(milliseconds * 1e6);
    return nanoseconds >= 18446744073709551615.0 ? std::numeric_limits<std::uint64_t>::max()
                                                 : static_cast<std::uint64_t>(nanoseconds);
}

QJsonObject FlagsObject(const TTrackFlags& flags)
{
    return {{"enabled", flags.Enabled},
            {"default", flags.Default},
            {"forced", flags.Forced},
            {"hearing_impaired", flags.HearingImpaired},
            {"visual_impaired", flags.VisualImpaired},
            {"text_descriptions", flags.TextDescriptions},
            {"original", flags.Original},
            {"commentary", flags.Commentary}};
}

QJsonValue VideoObject(const TTrackInfo& track)
{
    if (track.Type != TrackType::Video)
        return QJsonValue::Null;
    return QJsonObject{{"pixel_width", qint64(track.PixelWidth)},
                       {"pixel_height", qint64(track.PixelHeight)},
                       {"display_width", qint64(track.DisplayWidth)},
                       {"display_height", qint64(track.DisplayHeight)},
                       {"frame_rate", track.DefaultDuration == 0 ? QJsonValue(QJsonValue::Null)
                                                                 : QJsonValue(1e9 / double(track.DefaultDuration))}};
}

QJsonValue AudioObject(const TTrackInfo& track)
{
    if (track.Type != TrackType::Audio)
        return QJsonValue::Null;
    return QJsonObject{{"sampling_frequency", track.SamplingFrequency},
                       {"output_sampling_frequency", track.OutputSamplingFrequency},
                       {"channels", qint64(track.Channels)},
                       {"bit_depth", NumberOrNull(track.BitDepth)}};
}

QJsonObject TrackObject(const TTrackInfo& track)
{
    return {{"number", track.Number},
            {"extract_id", track.ExtractId},
            {"track_number", qint64(track.TrackNumber)},
            {"uid", UidText(track.Uid)},
            {"type", TrackTypeWord(track.Type)},
            {"type_code", track.Type},
            {"codec_id", track.CodecId},
            {"codec_name", track.CodecName},
            {"fourcc", track.FourCC.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(track.FourCC)},
            {"format_tag", track.FormatTag < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(track.FormatTag)},
            {"language", track.Language},
            {"language_bcp47", TextOrNull(track.LanguageBcp47)},
            {"name", track.Name},
            {"flags", FlagsObject(track.Flags)},
            {"extension", track.Extension},
            {"default_duration_ns", NumberOrNull(track.DefaultDuration)},
            {"codec_delay_ns", Number(track.CodecDelay)},
            {"seek_pre_roll_ns", Number(track.SeekPreRoll)},
            {"video", VideoObject(track)},
            {"audio", AudioObject(track)}};
}

QJsonObject AttachmentObject(const TAttachmentInfo& file)
{
    return {{"number", file.Number},
            {"extract_id", file.ExtractId},
            {"file_name", file.FileName},
            {"mime_type", file.MimeType},
            {"description", file.Description},
            {"size", qint64(file.Size)},
            {"uid", UidText(file.Uid)}};
}

QJsonArray ChapterArray(const std::vector<TChapterInfo>& chapters)
{
    QJsonArray array;
    for (const TChapterInfo& chapter : chapters) {
        QJsonArray names;
        for (const TChapterName& name : chapter.Names)
            names.append(QJsonObject{{"name", name.Text}, {"language", name.Language}, {"country", name.Country}});
        array.append(QJsonObject{{"uid", UidText(chapter.Uid)},
                                 {"start_ns", Number(chapter.Start)},
                                 {"start", TimeText(chapter.Start)},
                                 {"end_ns", Number(chapter.End)},
                                 {"end", TimeText(chapter.End)},
                                 {"hidden", chapter.Hidden},
                                 {"enabled", chapter.Enabled},
                                 {"names", names},
                                 {"chapters", ChapterArray(chapter.Chapters)}});
    }
    return array;
}

QJsonObject EditionObject(const TEditionInfo& edition)
{
    return {{"number", edition.Number},
            {"uid", UidText(edition.Uid)},
            {"hidden", edition.Hidden},
            {"default", edition.Default},
            {"ordered", edition.Ordered},
            {"chapters", ChapterArray(edition.Chapters)}};
}

QJsonArray SimpleTagArray(const std::vector<TSimpleTagInfo>& tags)
{
    QJsonArray array;
    for (const TSimpleTagInfo& tag : tags)
        array.append(QJsonObject{{"name", tag.Name},
                                 {"language", tag.Language},
                                 {"default", tag.Default},
                                 {"value", tag.Value},
                                 {"simple_tags", SimpleTagArray(tag.Children)}});
    return array;
}

QJsonObject TagObject(const TTagInfo& tag)
{
    return {{"target_type_value", qint64(tag.TargetTypeValue)},
            {"target_type", tag.TargetType},
            {"track_uid", OptionalUid(tag.TrackUid)},
            {"edition_uid", OptionalUid(tag.EditionUid)},
            {"chapter_uid", OptionalUid(tag.ChapterUid)},
            {"attachment_uid", OptionalUid(tag.AttachmentUid)},
            {"simple_tags", SimpleTagArray(tag.SimpleTags)}};
}

template <typename T, typename F>
QJsonArray ArrayOf(const std::vector<T>& items, F toJson)
{
    QJsonArray array;
    for (const T& item : items)
        array.append(toJson(item));
    return array;
}

const char* OutcomeWord(TInfoOutcome outcome)
{
    switch (outcome) {
    case TInfoOutcome::Read: return "read";
    case TInfoOutcome::Refused: return "not_matroska";
    case TInfoOutcome::ReadFailed: return "read_failed";
    }
    return "read_failed";
}

QString OutcomeMessage(const TMatroskaInfo& info)
{
    switch (info.Outcome) {
    case TInfoOutcome::Read: return QString();
    case TInfoOutcome::Refused: return QStringLiteral("Not a Matroska file, or no Cluster in it");
    case TInfoOutcome::ReadFailed: return info.Error;
    }
    return info.Error;
}

QJsonObject FileObject(const TMatroskaInfo& info, const char* outcome, const QString& message)
{
    const std::uint64_t duration = DurationNanoseconds(info.Duration);
    return {{"path", info.Path},
            {"outcome", outcome},
            {"message", message},
            {"size", info.Size < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(qint64(info.Size))},
            {"duration_ns", NumberOrNull(duration)},
            {"duration", duration == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(TimeText(duration))},
            {"title", info.Title},
            {"muxing_app", info.MuxingApp},
            {"writing_app", info.WritingApp},
            {"date_utc", info.DateUtc == 0 ? QJsonValue(QJsonValue::Null)
                                           : QJsonValue(DateToText(info.DateUtc).replace(' ', 'T') + 'Z')},
            {"tracks", ArrayOf(info.Tracks, TrackObject)},
            {"attachments", ArrayOf(info.Attachments, AttachmentObject)},
            {"editions", ArrayOf(info.Editions, EditionObject)},
            {"tags", ArrayOf(info.Tags, TagObject)}};
}

} // namespace

QJsonObject InfoJsonObject(const TMatroskaInfo& info)
{
    return FileObject(info, OutcomeWord(info.Outcome), OutcomeMessage(info));
}

QJsonObject NotOpenedJsonObject(const QString& path, const QString& message)
{
    TMatroskaInfo info;
    info.Path = path;
    return FileObject(info, "not_opened", message);
}

TJsonArrayWriter::TJsonArrayWriter(QIODevice& device)
    : Device(device)
{
}

void TJsonArrayWriter::Add(const QJsonObject& object)
{
    Write((Empty ? "[\n" : ",\n") + QJsonDocument(object).toJson(QJsonDocument::Compact));
    Empty = false;
}

void TJsonArrayWriter::Finish()
{
    Write(Empty ? "[]\n" : "\n]\n");
}

void TJsonArrayWriter::Write(const QByteArray& bytes)
{
    if (Device.write(bytes) != bytes.size())
        throw std::runtime_error(Device.errorString().toStdString());
}
