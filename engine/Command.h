#pragma once

#include <QString>
#include <QStringList>

// A command for an outside tool: the program and its arguments, which is what is
// started (never through a shell, so no text in it can change what it does).
class TCommand
{
public:
    TCommand() = default;
    explicit TCommand(const QString& program);

    // An argument as it stands: a word ("tracks", "-s") or a path.
    void AddWord(const QString& word);

    const QString& Program() const { return ProgramPath; }
    const QStringList& Arguments() const { return ArgumentList; }

private:
    QString ProgramPath;
    QStringList ArgumentList;
};
