#include "ShellWords.h"

#include <algorithm>

namespace
{

// Characters no POSIX shell gives a meaning inside a word. "~" is left out (home
// folder at a word's start), and so is "=" at a word's start (zsh expands it).
bool IsPlain(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || QStringView(u"@%+=:,./-_").contains(c);
}

} // namespace

QString ShellQuoted(const QString& word)
{
    if (!word.isEmpty() && !word.startsWith(u'=') && std::all_of(word.begin(), word.end(), IsPlain))
        return word;
    QString quoted = word;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QString ShellCommandLine(const QString& program, const QStringList& arguments)
{
    QStringList words{ShellQuoted(program)};
    for (const QString& argument : arguments)
        words.append(ShellQuoted(argument));
    return words.join(u' ');
}
