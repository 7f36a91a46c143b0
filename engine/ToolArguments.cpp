#include "Plan.h"

#include <QDir>

#include <array>
#include <clocale>
#include <locale.h>

namespace
{

struct TModeWord
{
    TOutputKind Kind;
    QStringView Word;
    bool WithId; // "<id>:<path>" rather than the path alone
};

// mkvextract's modes in the order the plan lists its outputs.
constexpr std::array<TModeWord, 7> Modes{{
    {TOutputKind::Track, u"tracks", true},
    {TOutputKind::Attachment, u"attachments", true},
    {TOutputKind::Chapters, u"chapters", false},
    {TOutputKind::Tags, u"tags", false},
    {TOutputKind::Cuesheet, u"cuesheet", false},
    {TOutputKind::Timestamps, u"timestamps_v2", true},
    {TOutputKind::Cues, u"cues", true},
}};

} // namespace

QStringList ToolArguments(const TInputPlan& input)
{
    // English answers, which the run reads, and "#GUI#" lines for its progress.
    QStringList arguments{InputArgument(input.InputPath), QStringLiteral("--gui-mode"),
                          QStringLiteral("--ui-language"), QStringLiteral("en_US")};
    for (const TModeWord& mode : Modes) {
        bool modeWritten = false;
        for (const TPlannedOutput& output : input.Outputs) {
            if (output.Kind != mode.Kind || output.Writer != TWriter::Tool)
                continue;
            // The chapters mode writes one file: given again for the other format.
            if (!modeWritten || mode.Kind == TOutputKind::Chapters) {
                arguments.append(mode.Word.toString());
                modeWritten = true;
            }
            if (output.Kind == TOutputKind::Chapters && output.ChapterFormat == TChapterFormat::Simple)
                arguments.append(QStringLiteral("--simple"));
            const QString path = input.PrivateFolder + u'/' + output.PrivateName;
            arguments.append(mode.WithId ? QString::number(output.Id) + u':' + path : path);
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
    environment.remove(QStringLiteral("LANGUAGE"));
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
    if (inputPath.startsWith(u'-') || inputPath.startsWith(u'@'))
        return u'.' + QDir::separator() + inputPath;
    return inputPath;
}
