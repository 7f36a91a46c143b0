/*
 * Turns the wizard's settings and request into output names and a plan. The run and the settings'
 * example both take the track pattern from TrackNames, so they follow the same rule. Planning does
 * not check the preset or the pattern: TrackPatternRefusal does, and is to be asked first.
 */
#include "WizardPlan.h"

#include "MatroskaInfo.h"
#include "NamePresets.h"
#include "OutputNames.h"
#include "SafeFileName.h"
#include "ToolPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace
{

// Trimming only serves the test for blank; any other pattern keeps its spaces.
QString TrackPattern(const QString& pattern)
{
    return pattern.trimmed().isEmpty() ? DefaultTrackNamePattern : pattern;
}

TOutputNames TrackNames(const TWizardSettings& settings)
{
    TOutputNames names;
    names.Track = TrackPattern(settings.TrackNamePattern);
    // The preset is applied over the pattern set above. An unknown preset leaves that pattern in
    // place without a word; TrackPatternRefusal is what reports it.
    if (const TNamePresetRow* preset = FindNamePreset(settings.NamePreset))
        ApplyNamePreset(names, *preset);
    return names;
}

// Whether two of the inputs write into the same folder.
bool SharedFolder(const TWizardRequest& request)
{
    if (request.Files.size() < 2)
        return false;
    // One output folder is set for all inputs, and there are at least two.
    if (!request.OutputFolder.isEmpty())
        return true;
    // Fewer distinct folders than files means that two coincide: files in /a, /a and /b give 2 <
    // 3. cleanPath makes "/a/../b" and "/b" count as one.
    QSet<QString> folders;
    for (const TMatroskaInfo* file : request.Files)
        folders.insert(QDir::cleanPath(QFileInfo(file->Path).absolutePath()));
    return folders.size() < static_cast<qsizetype>(request.Files.size());
}

} // namespace

QString TrackPatternRefusal(const TWizardSettings& settings)
{
    // A named preset settles the answer alone: the pattern is not used then, so a faulty one is no
    // reason to refuse.
    if (!settings.NamePreset.isEmpty()) {
        if (FindNamePreset(settings.NamePreset))
            return {};
        return QCoreApplication::translate("WizardPlan", "The preset of the tracks' names is unknown: \"%1\".")
            .arg(settings.NamePreset);
    }
    const QString& pattern = settings.TrackNamePattern;
    const QString problem = pattern.trimmed().isEmpty() ? QString() : NamePatternProblem(pattern, TPatternUse::Track);
    return problem.isEmpty()
               ? QString()
               : QCoreApplication::translate("WizardPlan", "The pattern of the tracks' names cannot be used: %1.")
                     .arg(problem);
}

TOutputNames WizardOutputNames(const TWizardSettings& settings, bool sharedFolder)
{
    TOutputNames names = TrackNames(settings);
    // Without the prefix, two inputs in one folder would both have their tags named "Tags.xml".
    // The tracks' pattern gets no prefix here.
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
    settings.Names = WizardOutputNames(request.Settings, SharedFolder(request));
    return MakePlan(request.Files, request.Selection, settings);
}

QString TrackNameExample(const TWizardSettings& settings, const QString& inputPath, const QString& title,
                         const TTrackInfo& track)
{
    return PatternName(TrackNames(settings).Track,
                       TrackNameFields(inputPath, title, track, SafeFileName(track.Extension)));
}
