#include "TerminalText.h"

namespace
{

bool IsEscaped(char16_t code)
{
    return (code < 0x20 && code != u'\t') || (code >= 0x7F && code <= 0x9F);
}

} // namespace

QString TerminalText(const QString& line)
{
    QString text;
    text.reserve(line.size());
    for (const QChar c : line) {
        const char16_t code = c.unicode();
        if (IsEscaped(code))
            text += code < 0x80 ? QString::asprintf("\\x%02x", code) : QString::asprintf("\\u%04x", code);
        else
            text += c;
    }
    return text;
}
