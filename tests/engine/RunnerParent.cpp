// A program that runs one command through TConsoleRunner and passes its lines on to
// standard output, until it is killed: the parent a test kills to see that the
// command does not outlive it. Arguments: the program and its arguments.
#include "ConsoleRunner.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    TCommand command(arguments[1]);
    for (const QString& word : arguments.mid(2))
        command.AddWord(word);
    TConsoleRunner runner;
    QObject::connect(&runner, &TConsoleRunner::NewLine, [](const QByteArray& line) {
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    QObject::connect(&runner, &TConsoleRunner::Terminated, &application, [] { QCoreApplication::exit(1); });
    runner.Start(command);
    return QCoreApplication::exec();
}
