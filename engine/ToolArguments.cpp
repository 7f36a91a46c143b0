/*
 * Builds the mkvextract command line for one input plan and the environment the tool runs in.
 * Outputs are grouped by kind behind their mode word, and those of other writers are left out. The
 * environment replaces the user's locale variables with a single setting, so that the tool's text
 * encoding doesn't depend on the session.
 */
#include "Plan.h"

#include "WriterTable.h"

#include <QDir>

#include <clocale>
#include <locale.h>

QStringList ToolArguments(const TInputPlan& input)
{
    // English answers, which the run reads, and "#GUI#" lines for its progress.
    QStringList arguments{InputArgument(input.InputPath), QStringLiteral("--gui-mode"),
                          QStringLiteral("--ui-language"), QStringLiteral("en_US")};
    for (const TOutputKind kind : OutputKinds) {
        const TWriterRow& mode = WriterRow(kind);
        bool modeWritten = false;
        for (const TPlannedOutput& output : input.Outputs) {
            if (output.Kind != kind || output.Writer != TWriter::Tool)
                continue;
            // The chapters mode writes one file: given again for the other format.
            if (!modeWritten || kind == TOutputKind::Chapters) {
                arguments.append(mode.ToolMode.toString());
                modeWritten = true;
            }
            if (kind == TOutputKind::Chapters && output.ChapterFormat == TChapterFormat::Simple)
                arguments.append(QStringLiteral("--simple"));
            const QString path = input.PrivateFolder + u'/' + output.PrivateName;
            // With an ID, output 2 in the folder "." becomes "2:./" and its private name.
            arguments.append(mode.ToolWithId ? QString::number(output.Id) + u':' + path : path);
        }
    }
    return arguments;
}

QProcessEnvironment ToolEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name.startsWith(QLatin1String("LC_")))
            environment.remove(name);
    // gettext lets LANGUAGE outrank LC_ALL when it picks messages, so it has to go too.
    environment.remove(QStringLiteral("LANGUAGE"));
    // Tried once per process; newlocale returns null where the system lacks C.UTF-8, and plain C
    // is used.
    static const bool utf8 = [] {
        const locale_t locale = ::newlocale(LC_ALL_MASK, "C.UTF-8", locale_t{});
        if (locale)
            ::freelocale(locale);
        return locale != locale_t{};
    }();
    environment.insert(QStringLiteral("LC_ALL"), utf8 ? QStringLiteral("C.UTF-8") : QStringLiteral("C"));
    return environment;
}

QString InputArgument(const QString& inputPath)
{
    // "-a.mkv" becomes "./-a.mkv"; otherwise the tool would read it as an option, and "@a.mkv" as
    // a file of options.
    if (inputPath.startsWith(u'-') || inputPath.startsWith(u'@'))
        return u'.' + QDir::separator() + inputPath;
    return inputPath;
}
