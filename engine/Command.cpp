#include "Command.h"

namespace
{

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

} // namespace

TCommand::TCommand(const QString& program)
    : ProgramPath(program)
    , QuotedLine(Quoted(program))
{
}

void TCommand::AddWord(const QString& word)
{
    ArgumentList.append(word);
    QuotedLine += u' ' + word;
}

void TCommand::AddPath(const QString& path)
{
    ArgumentList.append(path);
    QuotedLine += u' ' + Quoted(path);
}
