#pragma once

// What the test programs share around files: the folder of the media made by
// make-media.sh, whole-file reads and writes, and running a tool to its end (the
// mkvextract of TestTool.h).

#include "TestTool.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unistd.h>

// A file of the media folder, which CTest passes in QORVEX_MEDIA_DIR.
inline QString MediaPath(const QString& name)
{
    const QString folder = qEnvironmentVariable("QORVEX_MEDIA_DIR");
    if (folder.isEmpty())
        qFatal("QORVEX_MEDIA_DIR is not set");
    return QDir(folder).filePath(name);
}

// The whole file; empty when it cannot be read.
inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file named by its very bytes, which need not be UTF-8.
inline bool WriteFileAtBytes(const QByteArray& path, const QByteArray& bytes)
{
    std::FILE* file = std::fopen(path.constData(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file)
                         == static_cast<std::size_t>(bytes.size());
    return std::fclose(file) == 0 && written;
}

// A temporary folder that goes with everything in it, also the names that are not
// UTF-8, which QTemporaryDir leaves behind.
class TTemporaryFolder : public QTemporaryDir
{
public:
    ~TTemporaryFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(QFile::encodeName(path()).toStdString(), error);
    }
};

// A shell script that can be run, standing in for a tool.
inline bool WriteScript(const QString& path, const QByteArray& body)
{
    return WriteFile(path, "#!/bin/sh\n" + body)
        && QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
}

// Runs a tool to its end; its standard output, or nothing when it did not finish
// or failed (exit code 2 or more; 1 means warnings).
inline std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() > 1)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// The system's reason why the program cannot be started ("No such file or directory").
inline QString StartErrorOf(const QString& program)
{
    const QByteArray path = QFile::encodeName(program);
    return QString::fromLocal8Bit(std::strerror(::access(path.constData(), X_OK) == 0 ? ENOEXEC : errno));
}

// True while the process exists and has not ended (a zombie has ended).
inline bool IsAlive(const QByteArray& pid)
{
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    return fields.mid(fields.lastIndexOf(')') + 2, 1) != "Z";
}

// Subtitles compared as text: mkvextract writes a byte-order mark and LF line ends.
inline QByteArray SubtitleText(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return bytes.replace("\r\n", "\n");
}
