#pragma once

// The codec IDs given to mkvextract to check the codec table, each in a file of one
// track: read by tst_codectable, and made by codec-track-files for
// tests/engine/data/capture-mkvextract.sh, which keeps the tool's answers.

#include "CodecTable.h"
#include "EbmlWriter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Every row of the table, then IDs that only a prefix row answers or none does.
inline QStringList AskedCodecIds()
{
    QStringList ids;
    for (const TCodecRow& row : CodecTable())
        ids.append(row.Id.toString());
    for (const char* id : {"A_AACX", "A_AAC/MPEG4/LC/PS", "A_AC3/BSID11", "A_DTS/X", "A_PCM/INT/LITX", "A_REAL/XYZ",
                           "V_REAL/RV50", "V_MPEG4/ISO/XYZ", "S_TEXT/UTF8X", "v_mpeg1", "s_vobsub", "X_UNKNOWN"})
        ids.append(QString::fromLatin1(id));
    return ids;
}

inline QByteArray ToBytes(const ebml::Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// A file of one track of the codec, of the type its ID's first letter says, with one
// tiny block: the tool refuses the codec at once, or goes on (and may still fail for
// want of data this file does not have).
inline QByteArray OneTrackFile(const QString& codecId)
{
    const std::string id = codecId.toStdString();
    const std::uint64_t type = id.starts_with('V') ? 1 : id.starts_with('A') ? 2 : 0x11;
    return ToBytes(ebml::OneTrackFile(type, id));
}
