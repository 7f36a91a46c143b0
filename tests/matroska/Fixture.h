#pragma once

// Fixture files for the reader's tests: EBML bytes written to a temporary file, and
// the outcome of one information pass over a file.

#include "EbmlWriter.h"
#include "FileReader.h"
#include "MatroskaReader.h"
#include "TestFiles.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// The Segment of a Matroska file with the given level-1 children, after the usual
// EBML header.
inline ebml::Bytes MatroskaFile(std::initializer_list<ebml::Bytes> level1)
{
    return ebml::Cat({ebml::Header(), ebml::Master(0x18538067, level1)});
}

// A piece of a fixture file: bytes, then a hole of zeros that takes no room on disk.
struct TFilePiece
{
    ebml::Bytes Bytes;
    qint64 Hole = 0;
};

// A file in a temporary folder of its own, removed with the object.
class TFixtureFile
{
public:
    explicit TFixtureFile(const ebml::Bytes& bytes);
    explicit TFixtureFile(const QByteArray& bytes);
    explicit TFixtureFile(const std::vector<TFilePiece>& pieces);
    QString Path() const { return FilePath; }
    // Shortens the file to its first `size` bytes.
    void Truncate(qint64 size);

private:
    QTemporaryDir Folder;
    QString FilePath;
};

// The outcome of opening a file and parsing it: the reader stays open for checks.
struct TParseOutcome
{
    std::unique_ptr<TFixtureFile> Fixture;
    std::unique_ptr<TFileReader> File;
    std::unique_ptr<TMatroskaReader> Reader;
    bool Result = false;
    QString Error; // the TReadError's message; empty when none was raised
};

TParseOutcome ParsePath(const QString& path);
TParseOutcome ParseBytes(const ebml::Bytes& bytes);
TParseOutcome ParsePieces(const std::vector<TFilePiece>& pieces);
