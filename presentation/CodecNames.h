#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The codec friendly names: the built-in ones (the text of FourCC codes and wave
// format tags, and the codec table's names of Matroska codec IDs), or the lines of the
// file "CodecsFriendlyNames.ini" beside the program, which replace them whole. They
// change what is shown only: the files written follow the codec table.
class TCodecNames
{
public:
    TCodecNames() = default; // no lines: every lookup gives the key alone
    explicit TCodecNames(QStringList lines);

    // Loads the file in programFolder when it exists, else the built-in names.
    // Raises std::runtime_error when the file exists but cannot be read.
    static TCodecNames LoadCodecNames(const QString& programFolder);

    // "<value> (<key>)" for the first line whose key matches, ignoring case, or for the
    // built-in names the codec table's name of the key; the key alone when none
    // matches or the value is empty.
    QString CodecFriendlyName(const QString& key) const;

    const QStringList& Lines() const { return CodecNamesLines; }

private:
    QStringList CodecNamesLines;
    bool BuiltIn = false; // the codec table's names answer what the lines do not
    // The case-folded key of each line to that line's value; the first line of a key
    // wins. Made once, so that a lookup does not walk the lines.
    QHash<QString, QString> FirstValueByKey;
};
