/*
 * Splits, joins and converts paths as texts without losing bytes that are not UTF-8. PathFromBytes
 * stores each such byte as a lone low surrogate and PathBytes turns it back, with IsRawByte as the
 * shared test for these marks. The splitting functions all rest on LastSeparator, so they agree on
 * where the file name starts.
 */
#include "PathText.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <memory>
#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace
{

bool IsSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'\\' || c == u'/' || c == u':';
#else
    return c == u'/';
#endif
}

// Only bytes from 0x80 up can be invalid, so the marks run from U+DC80 to U+DCFF.
constexpr char16_t RawByteBase = 0xDC00;

bool IsRawByte(const QString& path, qsizetype i)
{
    // A low surrogate after a high one is the second half of a real character, not a kept byte.
    // PathFromBytes never puts a high surrogate right before a mark, since it refuses encoded
    // surrogates.
    const char16_t code = path[i].unicode();
    return code >= RawByteBase + 0x80 && code <= RawByteBase + 0xFF && (i == 0 || !path[i - 1].isHighSurrogate());
}

// The length of the valid UTF-8 sequence at the start of the bytes, or 0.
qsizetype ValidSequence(QByteArrayView bytes, char32_t& code)
{
    // The caller must pass at least one byte, as the first is read unchecked. The code is
    // meaningful only when the result is not 0.
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    qsizetype length = 0;
    char32_t least = 0;
    // 0xC0 and 0xC1 could only start over-long forms, and leads above 0xF4 only values beyond
    // Unicode, so no branch takes them.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives (3 << 6) | 0x29 =
        // 0xE9.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Over-long forms, UTF-16 surrogates and what lies beyond Unicode are not UTF-8.
    if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

qsizetype LastSeparator(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (IsSeparator(path[i]))
            return i;
    // With -1 the callers' "+ 1" gives 0, so the whole path is the file name and the folder is
    // empty.
    return -1;
}

} // namespace

QString FileNamePart(const QString& path)
{
    return path.mid(LastSeparator(path) + 1);
}

QString FolderPart(const QString& path)
{
    return path.left(LastSeparator(path) + 1);
}

QString ExtensionPart(const QString& path)
{
    return path.mid(WithoutExtension(path).size());
}

QString WithoutExtension(const QString& path)
{
    const qsizetype nameStart = LastSeparator(path) + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the file name belongs to a folder: in "/a.b/c" the dot is at 2 and the name
    // starts at 5, so the path stays whole. For ".profile" both are 0, and the whole name counts
    // as extension.
    return dot >= nameStart ? path.left(dot) : path;
}

QString JoinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return folder + name;
    // A folder ending in ":" still gets a separator: "C:" and "x" give "C:\x" on Windows.
    if (IsSeparator(folder.back()) && folder.back() != u':')
        return folder + name;
    return folder + QDir::separator() + name;
}

QString ExecutableFileName(const QString& toolName)
{
#ifdef Q_OS_WIN
    return toolName + QStringLiteral(".exe");
#else
    return toolName;
#endif
}

QString FolderWithSeparator(const QString& folder)
{
    const QString native = QDir::toNativeSeparators(folder);
    if (native.isEmpty() || native.endsWith(QDir::separator()))
        return native;
    return native + QDir::separator();
}

QString PathFromBytes(QByteArrayView bytes)
{
    QString path;
    path.reserve(bytes.size());
    while (!bytes.isEmpty()) {
        char32_t code = 0;
        const qsizetype length = ValidSequence(bytes, code);
        if (length == 0) {
            // Only one byte is consumed, and decoding resumes at the next: a truncated E2 82
            // becomes U+DCE2 U+DC82.
            path.append(QChar(static_cast<char16_t>(RawByteBase + static_cast<unsigned char>(bytes.front()))));
            bytes = bytes.sliced(1);
            continue;
        }
        path.append(QChar::fromUcs4(code));
        bytes = bytes.sliced(length);
    }
    return path;
}

QByteArray PathBytes(const QString& path)
{
    if (!HoldsRawBytes(path))
        return path.toUtf8();
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!IsRawByte(path, i))
            continue;
        // The text between two kept bytes is encoded in one run, so surrogate pairs are not torn
        // apart.
        bytes += QStringView(path).mid(start, i - start).toUtf8();
        bytes += static_cast<char>(path[i].unicode() - RawByteBase);
        start = i + 1;
    }
    return bytes + QStringView(path).mid(start).toUtf8();
}

bool HoldsRawBytes(const QString& path)
{
    for (qsizetype i = 0; i < path.size(); ++i)
        if (IsRawByte(path, i))
            return true;
    return false;
}

QString AbsolutePath(const QString& path)
{
#ifdef Q_OS_WIN
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
#else
    if (path.startsWith(u'/'))
        return QDir::cleanPath(path);
    // Qt's current folder is decoded text; the system's keeps its bytes.
    const std::unique_ptr<char, decltype(&std::free)> current(::getcwd(nullptr, 0), &std::free);
    // getcwd allocates the buffer itself here, hence std::free as deleter; when it fails, Qt's
    // decoded folder is used.
    const QString folder = current ? PathFromBytes(current.get()) : QDir::currentPath();
    return QDir::cleanPath(JoinPath(folder, path));
#endif
}

QString ShownPath(const QString& path)
{
    QString shown = path;
    // One unit replaces one unit, so indexes in both texts stay aligned.
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (IsRawByte(path, i))
            shown[i] = QChar::ReplacementCharacter;
    return shown;
}

QStringList ArgumentsFromBytes(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(PathFromBytes(argv[i]));
    return arguments;
}

QJsonValue PathBytesJson(const QString& path)
{
    if (!HoldsRawBytes(path))
        return QJsonValue();
    return QString::fromLatin1(PathBytes(path).toBase64());
}
