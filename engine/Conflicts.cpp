#include "Plan.h"

#include "DiskState.h"
#include "FileId.h"
#include "SafeFileName.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <set>

namespace
{

// The paths a plan's outputs take: as files, and as the folders they need below
// their output folders.
struct TTakenPaths
{
    QSet<QString> Files;
    QSet<QString> Folders;

    bool Contains(const QString& path) const { return Files.contains(path) || Folders.contains(path); }
};

// The folders between the output folder and the output, outermost first.
QStringList FoldersOnTheWay(const QString& outputFolder, const QString& path)
{
    QStringList folders;
    const qsizetype start = outputFolder.endsWith(u'/') ? outputFolder.size() : outputFolder.size() + 1;
    for (qsizetype slash = path.indexOf(u'/', start); slash >= 0; slash = path.indexOf(u'/', slash + 1))
        folders.append(path.left(slash));
    return folders;
}

TTakenPaths TakenPaths(const TPlan& plan)
{
    TTakenPaths taken;
    for (const TInputPlan& input : plan.Inputs) {
        for (const TPlannedOutput& output : input.Outputs) {
            for (const TOutputFile& file : OutputFiles(output))
                taken.Files.insert(file.Path);
            // The files of an output share its folder.
            for (const QString& folder : FoldersOnTheWay(input.OutputFolder, output.Path))
                taken.Folders.insert(folder);
        }
    }
    return taken;
}

// The first folder on the output's way that is not a real folder: the run could not
// make it, or it might lead out of the output folder.
QString BlockedFolder(const QString& outputFolder, const QString& path)
{
    for (const QString& folder : FoldersOnTheWay(outputFolder, path)) {
        const TDiskState state = StateOnDisk(folder);
        if (state == TDiskState::Missing)
            return {};
        if (state != TDiskState::Folder)
            return folder;
    }
    return {};
}

// The files the plan's inputs are, whatever names lead to them.
std::set<TFileId> InputFiles(const TPlan& plan)
{
    std::set<TFileId> files;
    for (const TInputPlan& input : plan.Inputs)
        if (const std::optional<TFileId> file = FileIdOf(input.InputPath))
            files.insert(*file);
    return files;
}

bool IsInput(const std::set<TFileId>& inputs, const QString& path)
{
    const std::optional<TFileId> file = FileIdOf(path);
    return file && inputs.count(*file) != 0;
}

bool Replaceable(TDiskState state)
{
    return state == TDiskState::File || state == TDiskState::Link;
}

QString ParentOf(const QString& path)
{
    return path.left(path.lastIndexOf(u'/'));
}

QString NameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// What one round of renaming knows: the paths taken so far, and per path the first
// number not yet found taken, so that the hundredth "font.ttf" of a run does not try
// the ninety-nine numbers before it again. Within a round paths are only added: an
// output renamed away leaves a path the disk or another output still holds.
struct TRenaming
{
    TTakenPaths Taken;
    QHash<QString, int> NextNumber;
};

bool IsFree(const QString& path, const TRenaming& renaming)
{
    return !renaming.Taken.Contains(path) && StateOnDisk(path) == TDiskState::Missing;
}

// The first numbered variant of the path that neither the disk nor the plan uses;
// given an output, one where none of its files is used.
QString FreePath(const QString& path, TRenaming& renaming, const TPlannedOutput* output = nullptr)
{
    for (int number = renaming.NextNumber.value(path, 2);; ++number) {
        const QString candidate = ParentOf(path) + u'/' + NumberedFileName(NameOf(path), number);
        const bool free = output == nullptr ? IsFree(candidate, renaming)
                                            : std::ranges::all_of(OutputFiles(*output, candidate), [&](const TOutputFile& file) {
                                                  return IsFree(file.Path, renaming);
                                              });
        if (free) {
            renaming.NextNumber.insert(path, number + 1);
            return candidate;
        }
    }
}

void RenameOutput(TRenaming& renaming, TPlannedOutput& output)
{
    output.Path = FreePath(output.Path, renaming, &output);
    output.MayReplace = false;
    for (const TOutputFile& file : OutputFiles(output))
        renaming.Taken.Files.insert(file.Path);
}

// Whether every file of the output that stands on disk is one the overwrite policy may
// replace: a file or a link, and no input of the run.
bool AllReplaceable(const TPlannedOutput& output, const std::set<TFileId>& inputs)
{
    return std::ranges::all_of(OutputFiles(output), [&](const TOutputFile& file) {
        const TDiskState state = StateOnDisk(file.Path);
        return state == TDiskState::Missing || (Replaceable(state) && !IsInput(inputs, file.Path));
    });
}

// Moves every output below the blocked folder to a free folder beside it, so that
// outputs that shared a folder still do.
void RenameFolder(TPlan& plan, const QString& blocked, TRenaming& renaming)
{
    const QString renamed = FreePath(blocked, renaming);
    const QString prefix = blocked + u'/';
    for (TInputPlan& input : plan.Inputs)
        for (TPlannedOutput& output : input.Outputs)
            if (output.Path.startsWith(prefix))
                output.Path = renamed + output.Path.mid(blocked.size());
    // Rare: what the round knows is simply made afresh.
    renaming = {TakenPaths(plan), {}};
}

// An output with conflicts on several of its files is resolved once a round.
void Resolve(TPlan& plan, const TConflict& conflict, TConflictPolicy policy, const std::set<TFileId>& inputs,
             std::vector<bool>& skipped, std::vector<bool>& resolved, TRenaming& renaming)
{
    TPlannedOutput& output = plan.Inputs[conflict.Input].Outputs[conflict.Output];
    if (policy == TConflictPolicy::Skip) {
        skipped[conflict.Output] = true;
        return;
    }
    if (conflict.Kind == TConflictKind::Blocked) {
        // An earlier conflict of the same folder has moved this output already.
        if (output.Path.startsWith(conflict.Path + u'/'))
            RenameFolder(plan, conflict.Path, renaming);
        return;
    }
    if (resolved[conflict.Output])
        return;
    resolved[conflict.Output] = true;
    // An input is never replaced: Overwrite renames away from it too.
    if (policy == TConflictPolicy::Overwrite && conflict.Kind == TConflictKind::Exists && AllReplaceable(output, inputs)) {
        output.MayReplace = true;
        return;
    }
    RenameOutput(renaming, output);
}

void MoveSkippedOutputs(TInputPlan& input, const std::vector<bool>& skipped)
{
    std::vector<TPlannedOutput> kept;
    for (std::size_t i = 0; i < input.Outputs.size(); ++i)
        (skipped[i] ? input.Skipped : kept).push_back(std::move(input.Outputs[i]));
    input.Outputs = std::move(kept);
    if (input.Outputs.empty() && !input.Skipped.empty()) {
        input.Skip = TSkipReason::EveryOutputSkipped;
        input.PrivateFolder.clear();
    }
}

} // namespace

std::vector<TConflict> FindConflicts(const TPlan& plan)
{
    std::vector<TConflict> conflicts;
    const TTakenPaths taken = TakenPaths(plan);
    const std::set<TFileId> inputs = InputFiles(plan);
    QSet<QString> earlier;
    for (std::size_t i = 0; i < plan.Inputs.size(); ++i) {
        const TInputPlan& input = plan.Inputs[i];
        for (std::size_t j = 0; j < input.Outputs.size(); ++j) {
            const TPlannedOutput& output = input.Outputs[j];
            const int inputIndex = static_cast<int>(i);
            const int outputIndex = static_cast<int>(j);
            const std::vector<TOutputFile> files = OutputFiles(output);
            if (const QString blocked = BlockedFolder(input.OutputFolder, output.Path); !blocked.isEmpty()) {
                conflicts.push_back({inputIndex, outputIndex, TConflictKind::Blocked, blocked});
            } else {
                for (const TOutputFile& file : files) {
                    const TDiskState state = StateOnDisk(file.Path);
                    if (state != TDiskState::Missing && IsInput(inputs, file.Path))
                        conflicts.push_back({inputIndex, outputIndex, TConflictKind::Input, file.Path});
                    else if (earlier.contains(file.Path) || taken.Folders.contains(file.Path))
                        conflicts.push_back({inputIndex, outputIndex, TConflictKind::SamePath, file.Path});
                    else if (state != TDiskState::Missing && !(output.MayReplace && Replaceable(state)))
                        conflicts.push_back({inputIndex, outputIndex, TConflictKind::Exists, file.Path});
                }
            }
            for (const TOutputFile& file : files)
                earlier.insert(file.Path);
        }
    }
    return conflicts;
}

void ResolveConflicts(TPlan& plan, TConflictPolicy policy)
{
    if (policy == TConflictPolicy::Refuse)
        return;
    // Renaming can only move an output onto a free path, so each round leaves fewer
    // conflicts; the bound only guards against a disk that changes meanwhile.
    for (int round = 0; round < 16; ++round) {
        const std::vector<TConflict> conflicts = FindConflicts(plan);
        if (conflicts.empty())
            return;
        int input = -1;
        std::vector<bool> skipped;
        std::vector<bool> resolved;
        TRenaming renaming{TakenPaths(plan), {}};
        const std::set<TFileId> inputs = InputFiles(plan);
        for (const TConflict& conflict : conflicts) {
            if (conflict.Input != input) {
                if (input >= 0)
                    MoveSkippedOutputs(plan.Inputs[input], skipped);
                input = conflict.Input;
                skipped.assign(plan.Inputs[input].Outputs.size(), false);
                resolved.assign(plan.Inputs[input].Outputs.size(), false);
            }
            Resolve(plan, conflict, policy, inputs, skipped, resolved, renaming);
        }
        MoveSkippedOutputs(plan.Inputs[input], skipped);
    }
}
