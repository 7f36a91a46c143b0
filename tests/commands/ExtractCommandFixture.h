#pragma once

// What the tests of qorvex-extract share: running the built program, the rule files
// copied where it may write, and what a folder holds.

#include "TestFiles.h"

#include <QDirIterator>
#include <QProcess>
#include <QStringList>
#include <QTest>

struct TCommandRun
{
    int ExitCode = -1;
    QByteArray Output;
    QByteArray Errors;

    QStringList ErrorLines() const { return QString::fromUtf8(Errors).split('\n', Qt::SkipEmptyParts); }
    QStringList OutputLines() const { return QString::fromUtf8(Output).split('\n', Qt::SkipEmptyParts); }
};

inline TCommandRun RunExtract(const QStringList& arguments, const QString& program = QORVEX_EXTRACT_PATH,
                              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                              const QString& workingDirectory = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        process.kill();
    process.waitForFinished();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// The three files of the selection rules, copied into the folder.
inline void CopyRuleFiles(const QString& folder)
{
    QVERIFY(QDir().mkpath(folder));
    for (const QString name : {"rules-1.mkv", "rules-2.mkv", "rules-3.mka"})
        QVERIFY(QFile::copy(MediaPath(name), QDir(folder).filePath(name)));
}

// Every file and folder below the folder, hidden ones too, as relative paths in order.
inline QStringList Tree(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

// The entries below the folder that a run keeps to itself.
inline QStringList PrivateFolders(const QString& folder)
{
    return Tree(folder).filter(QStringLiteral(".qorvex-"));
}
