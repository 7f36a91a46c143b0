#include "WizardPlan.h"

#include "MatroskaInfo.h"
#include "OutputNames.h"
#include "SafeFileName.h"
#include "ToolPath.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace
{

QString TrackPattern(const QString& pattern)
{
    return pattern.trimmed().isEmpty() ? DefaultTrackNamePattern : pattern;
}

// Whether two of the inputs write into the same folder.
bool SharedFolder(const TWizardRequest& request)
{
    if (request.Files.size() < 2)
        return false;
    if (!request.OutputFolder.isEmpty())
        return true;
    QSet<QString> folders;
    for (const TMatroskaInfo* file : request.Files)
        folders.insert(QDir::cleanPath(QFileInfo(file->Path).absolutePath()));
    return folders.size() < static_cast<qsizetype>(request.Files.size());
}

} // namespace

QString TrackPatternRefusal(const QString& pattern)
{
    const QString problem = pattern.trimmed().isEmpty() ? QString() : NamePatternProblem(pattern, TPatternUse::Track);
    return problem.isEmpty() ? QString() : QStringLiteral("The pattern of the tracks' names cannot be used: %1.").arg(problem);
}

TOutputNames WizardOutputNames(const QString& trackPattern, bool sharedFolder)
{
    TOutputNames names;
    names.Track = TrackPattern(trackPattern);
    const QString prefix = sharedFolder ? QStringLiteral("{file}_") : QString();
    names.Chapters = prefix + QStringLiteral("Chapters.{ext}");
    names.Tags = prefix + QStringLiteral("Tags.xml");
    return names;
}

TPlan MakeWizardPlan(const TWizardRequest& request)
{
    TPlanSettings settings;
    settings.Tool = MkvextractPath(request.Settings.ToolFolder);
    settings.OutputFolder = request.OutputFolder;
    settings.Names = WizardOutputNames(request.Settings.TrackNamePattern, SharedFolder(request));
    return MakePlan(request.Files, request.Selection, settings);
}

QString TrackNameExample(const QString& pattern, const QString& inputPath, const TTrackInfo& track)
{
    return PatternName(TrackPattern(pattern), TrackNameFields(inputPath, track, SafeFileName(track.Extension)));
}
