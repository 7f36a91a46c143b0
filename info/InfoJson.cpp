/*
 * Converts a TMatroskaInfo record into one JSON object and writes such objects to a device as an
 * array. InfoJsonObject builds the top level and hands the lists to small builder functions; those
 * for chapters and simple tags call themselves for nested levels. Where a value is not given,
 * several builders write null instead of dropping the key, so that readers still find it.
 * TJsonArrayWriter does the output: Add or AddCompact for an object, then Finish to close the
 * array.
 */
#include "InfoJson.h"

#include "Formatting.h"
#include "LeftOutRecords.h"
#include "MatroskaInfo.h"
#include "PathText.h"
#include "TrackFlags.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace
{

// A type code missing from the table gives null; type_code beside it still carries the number.
QJsonValue TrackTypeWord(std::uint8_t type)
{
    const TTrackTypeRow* row = FindTrackType(type);
    return row ? QJsonValue(QString::fromLatin1(row->JsonWord)) : QJsonValue(QJsonValue::Null);
}

// Zero is what the record holds for a UID the file does not give (no UID is 0).
QJsonValue Uid(std::uint64_t uid)
{
    // A string, because many JSON readers keep numbers as doubles, which are exact for whole
    // numbers up to 2^53, while a UID uses 64 bits.
    return uid == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::number(uid));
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
    // 3'723'004'000'000 ns is 3723 s, shown as 01:02:03.004000000. %02llu widens beyond two
    // digits, so 100 hours print as 100.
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
    // NaN <= 0 is false, so NaN would get through without the isfinite() test.
    if (!std::isfinite(milliseconds) || milliseconds <= 0)
        return 0;
    // 1500.5 ms gives 1'500'500'000 ns. A duration below half a nanosecond rounds to 0 and so
    // counts as none.
    const double nanoseconds = std::nearbyint(milliseconds * 1e6);
    // As a double the literal is 2^64; casting a value that large to 64 bits would be undefined,
    // so it is capped.
    return nanoseconds >= 18446744073709551615.0 ? std::numeric_limits<std::uint64_t>::max()
                                                 : static_cast<std::uint64_t>(nanoseconds);
}

QJsonObject FlagsObject(const TTrackFlags& flags)
{
    QJsonObject object;
    for (const TTrackFlagRow& flag : TrackFlagRows)
        object.insert(QLatin1String(flag.JsonKey), FlagMember(flags, flag.Flag));
    return object;
}

QJsonValue VideoObject(const TTrackInfo& track)
{
    if (track.Type != TrackType::Video)
        return QJsonValue::Null;
    // DefaultDuration is taken as nanoseconds per frame: 40'000'000 gives 25 frames per second. At
    // 0 the rate is null, which also avoids a division by zero.
    return QJsonObject{{u"pixel_width"_s, qint64(track.PixelWidth)},
                       {u"pixel_height"_s, qint64(track.PixelHeight)},
                       {u"display_width"_s, qint64(track.DisplayWidth)},
                       {u"display_height"_s, qint64(track.DisplayHeight)},
                       {u"frame_rate"_s, track.DefaultDuration == 0 ? QJsonValue(QJsonValue::Null)
                                                                 : QJsonValue(1e9 / double(track.DefaultDuration))}};
}

QJsonValue AudioObject(const TTrackInfo& track)
{
    if (track.Type != TrackType::Audio)
        return QJsonValue::Null;
    return QJsonObject{{u"sampling_frequency"_s, track.SamplingFrequency},
                       {u"output_sampling_frequency"_s, track.OutputSamplingFrequency},
                       {u"channels"_s, qint64(track.Channels)},
                       {u"bit_depth"_s, NumberOrNull(track.BitDepth)}};
}

QJsonObject TrackObject(const TTrackInfo& track)
{
    // A FourCC that is empty but not null is written as "", a null one as null. FormatTag marks
    // absence by a negative value, so tag 0 is still written. QJsonObject sorts its members by
    // key, so the order here does not show in the output.
    return {{u"number"_s, track.Number},
            {u"extract_id"_s, track.ExtractId},
            {u"track_number"_s, qint64(track.TrackNumber)},
            {u"uid"_s, Uid(track.Uid)},
            {u"type"_s, TrackTypeWord(track.Type)},
            {u"type_code"_s, track.Type},
            {u"codec_id"_s, track.CodecId},
            {u"codec_name"_s, track.CodecName},
            {u"fourcc"_s, track.FourCC.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(track.FourCC)},
            {u"format_tag"_s, track.FormatTag < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(track.FormatTag)},
            {u"language"_s, track.Language},
            {u"language_bcp47"_s, TextOrNull(track.LanguageBcp47)},
            {u"name"_s, track.Name},
            {u"flags"_s, FlagsObject(track.Flags)},
            {u"extension"_s, track.Extension},
            {u"has_cues"_s, track.HasCues},
            {u"default_duration_ns"_s, NumberOrNull(track.DefaultDuration)},
            {u"codec_delay_ns"_s, Number(track.CodecDelay)},
            {u"seek_pre_roll_ns"_s, Number(track.SeekPreRoll)},
            {u"video"_s, VideoObject(track)},
            {u"audio"_s, AudioObject(track)}};
}

QJsonObject AttachmentObject(const TAttachmentInfo& file)
{
    return {{u"number"_s, file.Number},
            {u"extract_id"_s, file.ExtractId},
            {u"file_name"_s, file.FileName},
            {u"mime_type"_s, file.MimeType},
            {u"description"_s, file.Description},
            {u"size"_s, qint64(file.Size)},
            {u"uid"_s, Uid(file.Uid)}};
}

QJsonArray ChapterArray(const std::vector<TChapterInfo>& chapters)
{
    QJsonArray array;
    for (const TChapterInfo& chapter : chapters) {
        QJsonArray names;
        for (const TChapterName& name : chapter.Names)
            names.append(QJsonObject{{u"name"_s, name.Text}, {u"language"_s, name.Language}, {u"country"_s, name.Country}});
        // Nested chapters go through the same function, down to a chapter without children, whose
        // list is []. Start and End are written as held, so 0 stays 0 and does not turn into null.
        array.append(QJsonObject{{u"uid"_s, Uid(chapter.Uid)},
                                 {u"start_ns"_s, Number(chapter.Start)},
                                 {u"start"_s, TimeText(chapter.Start)},
                                 {u"end_ns"_s, Number(chapter.End)},
                                 {u"end"_s, TimeText(chapter.End)},
                                 {u"hidden"_s, chapter.Hidden},
                                 {u"enabled"_s, chapter.Enabled},
                                 {u"names"_s, names},
                                 {u"chapters"_s, ChapterArray(chapter.Chapters)}});
    }
    return array;
}

QJsonObject EditionObject(const TEditionInfo& edition)
{
    return {{u"number"_s, edition.Number},
            {u"uid"_s, Uid(edition.Uid)},
            {u"hidden"_s, edition.Hidden},
            {u"default"_s, edition.Default},
            {u"ordered"_s, edition.Ordered},
            {u"chapters"_s, ChapterArray(edition.Chapters)}};
}

QJsonArray SimpleTagArray(const std::vector<TSimpleTagInfo>& tags)
{
    QJsonArray array;
    for (const TSimpleTagInfo& tag : tags) {
        // Separates a binary tag from a text tag with an empty value: the first has null as its
        // value, the second "". The bytes, where the record holds them, go to "binary" as Base64.
        const bool binaryOnly = tag.IsBinary && tag.Value.isEmpty();
        array.append(QJsonObject{
            {u"name"_s, tag.Name},
            {u"language"_s, tag.Language},
            {u"default"_s, tag.Default},
            {u"value"_s, binaryOnly ? QJsonValue(QJsonValue::Null) : QJsonValue(tag.Value)},
            {u"binary"_s, tag.Binary ? QJsonValue(QString::fromLatin1(tag.Binary->toBase64())) : QJsonValue(QJsonValue::Null)},
            {u"simple_tags"_s, SimpleTagArray(tag.Children)}});
    }
    return array;
}

QJsonObject TagObject(const TTagInfo& tag)
{
    return {{u"target_type_value"_s, qint64(tag.TargetTypeValue)},
            {u"target_type"_s, tag.TargetType},
            {u"track_uid"_s, Uid(tag.TrackUid)},
            {u"edition_uid"_s, Uid(tag.EditionUid)},
            {u"chapter_uid"_s, Uid(tag.ChapterUid)},
            {u"attachment_uid"_s, Uid(tag.AttachmentUid)},
            {u"simple_tags"_s, SimpleTagArray(tag.SimpleTags)}};
}

template <typename T, typename F>
QJsonArray ArrayOf(const std::vector<T>& items, F toJson)
{
    QJsonArray array;
    for (const T& item : items)
        array.append(toJson(item));
    return array;
}

// Null when the lists are whole; else how many records of each kind they lack.
QJsonValue TruncatedObject(const TLeftOutRecords& leftOut)
{
    if (!leftOut.Any())
        return QJsonValue::Null;
    QJsonObject counts;
    // kind.Count is a pointer to the counter's member in TLeftOutRecords. Kinds with a count of 0
    // are listed as well.
    for (const TLeftOutKind& kind : LeftOutKinds)
        counts.insert(QLatin1String(kind.Key), static_cast<qint64>(leftOut.*kind.Count));
    return counts;
}

} // namespace

QJsonObject InfoJsonObject(const TMatroskaInfo& info)
{
    const TOutcomeWords outcome = OutcomeWords(info);
    // Rounded once, so that duration_ns and duration agree and are null together.
    const std::uint64_t duration = DurationNanoseconds(info.Duration);
    // A negative size becomes null, while 0 is written as a size. In date_utc a space in the date
    // text becomes T, and the added Z marks UTC, as in ISO 8601.
    return {{u"path"_s, ShownPath(info.Path)},
            {u"path_bytes"_s, PathBytesJson(info.Path)},
            {u"outcome"_s, outcome.Word},
            {u"message"_s, outcome.Message},
            {u"size"_s, info.Size < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(qint64(info.Size))},
            {u"duration_ns"_s, NumberOrNull(duration)},
            {u"duration"_s, duration == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(TimeText(duration))},
            {u"title"_s, info.Title},
            {u"muxing_app"_s, info.MuxingApp},
            {u"writing_app"_s, info.WritingApp},
            {u"date_utc"_s, info.DateUtc == 0 ? QJsonValue(QJsonValue::Null)
                                           : QJsonValue(DateToText(info.DateUtc).replace(' ', 'T') + 'Z')},
            {u"tracks"_s, ArrayOf(info.Tracks, TrackObject)},
            {u"attachments"_s, ArrayOf(info.Attachments, AttachmentObject)},
            {u"editions"_s, ArrayOf(info.Editions, EditionObject)},
            {u"tags"_s, ArrayOf(info.Tags, TagObject)},
            {u"truncated"_s, TruncatedObject(info.LeftOut)}};
}

// The device is used in place, so it must be open for writing and outlive the writer.
TJsonArrayWriter::TJsonArrayWriter(QIODevice& device)
    : Device(device)
{
}

QByteArray CompactJson(const QJsonObject& object)
{
    // The compact form has no line breaks, so in the array each object takes one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void TJsonArrayWriter::Add(const QJsonObject& object)
{
    AddCompact(CompactJson(object));
}

void TJsonArrayWriter::AddCompact(const QByteArray& compactJson)
{
    // The separator goes before an object, so none is left hanging after the last. Two objects and
    // Finish give "[\n{...},\n{...}\n]\n". The text is not checked here, so it must be one
    // complete JSON value.
    Write((Empty ? "[\n" : ",\n") + compactJson);
    Empty = false;
}

void TJsonArrayWriter::Finish()
{
    // Call once after the last object; without objects the result is [].
    Write(Empty ? "[]\n" : "\n]\n");
}

void TJsonArrayWriter::Write(const QByteArray& bytes)
{
    // write() returns -1 on error and may also take fewer bytes than given; both throw, and the
    // array on the device is then incomplete.
    if (Device.write(bytes) != bytes.size())
        throw std::runtime_error(Device.errorString().toStdString());
}
