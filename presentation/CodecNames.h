#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The codec friendly-names lines: the built-in text, or the file
// "CodecsFriendlyNames.ini" beside the program, which replaces it whole.
class TCodecNames
{
public:
    TCodecNames() = default; // no lines: every lookup gives the key alone
    explicit TCodecNames(QStringList lines);

    // Loads the file in programFolder when it exists, else the built-in text.
    // Raises std::runtime_error when the file exists but cannot be read.
    static TCodecNames LoadCodecNames(const QString& programFolder);

    // "<value> (<key>)" for the first line whose key matches, ignoring case; the key
    // alone when none matches or the value is empty.
    QString CodecFriendlyName(const QString& key) const;

    const QStringList& Lines() const { return CodecNamesLines; }

private:
    QStringList CodecNamesLines;
    // The case-folded key of each line to that line's value; the first line of a key
    // wins. Made once, so that a lookup does not walk the lines.
    QHash<QString, QString> FirstValueByKey;
};
