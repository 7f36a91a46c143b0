/*
 * Writes test bytes to a file in a temporary folder, then opens and parses it, turning a
 * TReadError into text in the outcome. A failed open, write or resize ends the process through
 * qFatal. ParsePieces and ParseBytes move the fixture into the outcome, so the file outlives the
 * call.
 */
#include "Fixture.h"

#include "ReadError.h"

#include <QFile>
#include <QTest>

TFixtureFile::TFixtureFile(const ebml::Bytes& bytes)
    : TFixtureFile(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())))
{
}

TFixtureFile::TFixtureFile(const QByteArray& bytes)
    : FilePath(Folder.filePath("fixture.mkv"))
{
    QFile file(FilePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(FilePath));
}

TFixtureFile::TFixtureFile(const std::vector<TFilePiece>& pieces)
    : FilePath(Folder.filePath("fixture.mkv"))
{
    QFile file(FilePath);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(FilePath));
    for (const TFilePiece& piece : pieces) {
        const auto size = static_cast<qint64>(piece.Bytes.size());
        if (file.write(reinterpret_cast<const char*>(piece.Bytes.data()), size) != size)
            qFatal("cannot write %s", qPrintable(FilePath));
        // resize does not move the write position, so the seek puts the next piece after the hole:
        // after 10 bytes and a hole of 5 it starts at 15.
        if (piece.Hole > 0 && !(file.resize(file.size() + piece.Hole) && file.seek(file.size())))
            qFatal("cannot grow %s", qPrintable(FilePath));
    }
}

void TFixtureFile::Truncate(qint64 size)
{
    if (!QFile::resize(FilePath, size))
        qFatal("cannot truncate %s", qPrintable(FilePath));
}

TParseOutcome ParsePath(const QString& path)
{
    TParseOutcome outcome;
    try {
        outcome.File = std::make_unique<TFileReader>(path.toStdString());
        // The file lives on the heap, so moving the outcome does not change the address passed
        // here.
        outcome.Reader = std::make_unique<TMatroskaReader>(*outcome.File);
        outcome.Result = outcome.Reader->Parse();
    } catch (const TReadError& error) {
        // An error while opening leaves Reader null; one from Parse leaves it set.
        outcome.Error = QString::fromStdString(error.what());
    }
    return outcome;
}

TParseOutcome ParsePieces(const std::vector<TFilePiece>& pieces)
{
    auto fixture = std::make_unique<TFixtureFile>(pieces);
    TParseOutcome outcome = ParsePath(fixture->Path());
    outcome.Fixture = std::move(fixture);
    return outcome;
}

TParseOutcome ParseBytes(const ebml::Bytes& bytes)
{
    auto fixture = std::make_unique<TFixtureFile>(bytes);
    TParseOutcome outcome = ParsePath(fixture->Path());
    outcome.Fixture = std::move(fixture);
    return outcome;
}
