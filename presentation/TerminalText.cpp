/*
 * Copies a line unit by unit, replacing what a terminal should not receive as it stands. Surrogate
 * pairs pass unchanged, while a lone half becomes U+FFFD.
 */
#include "TerminalText.h"

#include "PathText.h"

namespace
{

bool IsEscaped(char16_t code)
{
    // The second range covers DEL, shown as "\x7f", and the C1 controls.
    return (code < 0x20 && code != u'\t') || (code >= 0x7F && code <= 0x9F);
}

} // namespace

QString TerminalText(const QString& line)
{
    // Kept bytes are replaced first, so their surrogate marks do not reach the loop.
    const QString shown = ShownPath(line);
    QString text;
    text.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown[i];
        const char16_t code = c.unicode();
        if (IsEscaped(code))
            text += code < 0x80 ? QString::asprintf("\\x%02x", code) : QString::asprintf("\\u%04x", code);
        else if (c.isSurrogate() && !(c.isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate())
                 && !(c.isLowSurrogate() && i > 0 && shown[i - 1].isHighSurrogate()))
            text += QChar::ReplacementCharacter;
        else
            text += c;
    }
    return text;
}
