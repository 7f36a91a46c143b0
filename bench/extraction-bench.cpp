// Runs one extraction through the run machinery without a window, as the wizard
// does: every item given is ticked, the commands are built, run and watched.
//
// usage: extraction-bench MKVTOOLNIX_FOLDER INPUT OUTPUT_FOLDER ITEM_TEXT...
// Prints the seconds from Next to the run's end (what the user waits for) and exits
// with 0 when the run ended with "Extraction complete sucessfully.".

#include "ExtractionRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 5) {
        std::fputs("usage: extraction-bench MKVTOOLNIX_FOLDER INPUT OUTPUT_FOLDER ITEM_TEXT...\n", stderr);
        return 2;
    }
    TExtractionInput input{arguments[1], arguments[2], arguments[3], {}, true};
    for (const QString& text : arguments.mid(4))
        input.Items.push_back({text, true});

    TExtractionRun run(QCoreApplication::applicationDirPath());
    bool succeeded = false;
    QObject::connect(&run, &TExtractionRun::EventLogged, [&](const QString& message, int icon) {
        std::fprintf(stderr, "%d %s\n", icon, qPrintable(message));
        succeeded = message == u"Extraction complete sucessfully.";
    });
    QObject::connect(&run, &TExtractionRun::RunFinished, &application, &QCoreApplication::quit);
    QElapsedTimer clock;
    clock.start();
    if (!run.Page2Next(input, false))
        return 1;
    application.exec();
    std::printf("%.6f\n", clock.nsecsElapsed() / 1e9);
    return succeeded ? 0 : 1;
}
