/*
 * Collects a program's arguments in call order, neither splitting nor quoting them.
 */
#include "Command.h"

TCommand::TCommand(const QString& program)
    : ProgramPath(program)
{
}

void TCommand::AddWord(const QString& word)
{
    ArgumentList.append(word);
}
