#pragma once

#include <QString>
#include <QStringList>

// A command for an outside tool: the program and its arguments, which is what is
// started (never through a shell, so no text in it can change what it does), and
// its one-line quoted form, which is only shown and tested.
class TCommand
{
public:
    TCommand() = default;
    explicit TCommand(const QString& program);

    // A word shown as it stands ("tracks", "-s").
    void AddWord(const QString& word);
    // A path, shown in double quotes.
    void AddPath(const QString& path);

    bool IsEmpty() const { return ProgramPath.isEmpty(); }
    const QString& Program() const { return ProgramPath; }
    const QStringList& Arguments() const { return ArgumentList; }
    const QString& Line() const { return QuotedLine; }

    bool operator==(const TCommand& other) const = default;

private:
    QString ProgramPath;
    QStringList ArgumentList;
    QString QuotedLine;
};
