#include "WizardPlan.h"

#include "MatroskaInfo.h"
#include "OutputNames.h"
#include "PathText.h"
#include "SafeFileName.h"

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

QString MkvextractPath(const QString& toolFolder)
{
    return JoinPath(toolFolder, ExecutableFileName(QStringLiteral("mkvextract")));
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
    settings.Tool = MkvextractPath(request.ToolFolder);
    settings.OutputFolder = request.OutputFolder;
    settings.Names = WizardOutputNames(request.TrackNamePattern, SharedFolder(request));
    return MakePlan(request.Files, request.Selection, settings);
}

QStringList ConflictTexts(const std::vector<TConflict>& conflicts)
{
    QStringList texts;
    for (const TConflict& conflict : conflicts) {
        const QString path = QDir::toNativeSeparators(conflict.Path);
        switch (conflict.Kind) {
        case TConflictKind::Exists:
            texts.append(QStringLiteral("%1 exists already").arg(path));
            break;
        case TConflictKind::SamePath:
            texts.append(QStringLiteral("%1 is the name of more than one output").arg(path));
            break;
        case TConflictKind::Blocked:
            texts.append(QStringLiteral("%1 stands where the outputs need a folder").arg(path));
            break;
        case TConflictKind::Input:
            texts.append(QStringLiteral("%1 is an input of this run").arg(path));
            break;
        }
    }
    return texts;
}

QString TrackNameExample(const QString& pattern, const QString& inputPath, const TTrackInfo& track)
{
    return PatternName(TrackPattern(pattern), TrackNameFields(inputPath, track, SafeFileName(track.Extension)));
}
