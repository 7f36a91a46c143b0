#include "SafeFileName.h"

#include "PathText.h"

namespace
{

// A "." further back than this does not start an extension worth keeping whole.
constexpr qsizetype MaxExtensionBytes = 32;

bool IsForbidden(QChar c)
{
#ifdef Q_OS_WIN
    if (QStringView(u"\\:*?\"<>|").contains(c))
        return true;
#endif
    return c == u'/' || c.category() == QChar::Other_Control;
}

// Marks that reorder the text around them when shown: "U+202E gnp.exe" shows as
// "exe.png". They carry nothing a file name needs.
bool IsBidirectionalControl(QChar c)
{
    const char16_t code = c.unicode();
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E)
           || (code >= 0x2066 && code <= 0x2069);
}

// The bytes the text takes in a file name; a byte kept from a name that was not UTF-8
// takes one.
qsizetype Utf8Size(QStringView text)
{
    return PathBytes(text.toString()).size();
}

// The extension from the name's last ".", when there is a name before it and the
// extension is short.
qsizetype ExtensionStart(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || Utf8Size(QStringView(name).mid(dot)) > MaxExtensionBytes)
        return name.size();
    return dot;
}

// The longest beginning of the text that takes at most `bytes` bytes of UTF-8,
// ending between whole characters.
QString CutToBytes(const QString& text, qsizetype bytes)
{
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        used += Utf8Size(QStringView(text).mid(end, length));
        if (used > bytes)
            break;
        end += length;
    }
    return text.left(end);
}

// The stem cut so that stem and tail together fit.
QString Fit(const QString& stem, const QString& tail)
{
    return CutToBytes(stem, MaxFileNameBytes - Utf8Size(tail)) + tail;
}

} // namespace

QString SafeFileName(const QString& text)
{
    QString name = text;
    name.removeIf(IsBidirectionalControl);
    for (QChar& c : name)
        if (IsForbidden(c))
            c = u'_';
    if (name.isEmpty() || name == u"." || name == u"..")
        return QStringLiteral("_");
    if (Utf8Size(name) <= MaxFileNameBytes)
        return name;
    const qsizetype extension = ExtensionStart(name);
    return Fit(name.left(extension), name.mid(extension));
}

QString SiblingFileName(const QString& name, const QString& extension)
{
    return Fit(name.left(ExtensionStart(name)), u'.' + extension);
}

QString NumberedFileName(const QString& name, int number)
{
    const qsizetype extension = ExtensionStart(name);
    return Fit(name.left(extension), QStringLiteral(" (%1)").arg(number) + name.mid(extension));
}
