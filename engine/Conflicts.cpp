#include "Plan.h"

#include "DiskState.h"
#include "FileId.h"
#include "OutcomeTexts.h"
#include "SafeFileName.h"
#include "SameBytes.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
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

// The bytes of an output that are known before the run: an attachment's, a range of
// its input.
std::optional<TByteRange> KnownBytes(const TInputPlan& input, const TPlannedOutput& output)
{
    if (output.Kind != TOutputKind::Attachment || output.Source.DataPosition < 0)
        return std::nullopt;
    return TByteRange{input.InputPath, output.Source.DataPosition, output.Source.DataSize};
}

// An output of the plan whose bytes are known, as the one an equal output is the same as.
struct TKnownOutput
{
    TByteRange Bytes;
    QString SameAs; // the reason of an output unchanged for being the same
};

TKnownOutput Known(const TByteRange& bytes, const TInputPlan& input, const TPlannedOutput& output)
{
    return {bytes, SameAsEarlierReason(output, input.InputPath)};
}

// What one round of renaming knows: the paths taken so far; within a round paths are
// only added: an output renamed away leaves a path the disk or another output still
// holds. Outputs of known bytes by path, so that an output with the same bytes is
// unchanged there. The run's inputs, never an output's equal.
struct TRenaming
{
    TTakenPaths Taken;
    QHash<QString, TKnownOutput> KnownOutputs;
    std::set<TFileId> Inputs;
};

TRenaming Renaming(const TPlan& plan)
{
    TRenaming renaming{TakenPaths(plan), {}, InputFiles(plan)};
    // The first output at a path is the one that keeps it.
    for (const TInputPlan& input : plan.Inputs)
        for (const TPlannedOutput& output : input.Outputs)
            if (const std::optional<TByteRange> bytes = KnownBytes(input, output); bytes && !renaming.KnownOutputs.contains(output.Path))
                renaming.KnownOutputs.insert(output.Path, Known(*bytes, input, output));
    return renaming;
}

// Why an output of these bytes is unchanged at the path: the file there or another
// output of the plan that takes it holds them. Nothing when neither does.
std::optional<QString> UnchangedAt(const QString& path, const TByteRange& bytes, const TRenaming& renaming)
{
    if (const auto known = renaming.KnownOutputs.constFind(path); known != renaming.KnownOutputs.cend() && known->Bytes != bytes)
        return SameBytes(bytes, known->Bytes) ? std::optional<QString>(known->SameAs) : std::nullopt;
    if (renaming.Taken.Contains(path))
        return std::nullopt;
    const std::optional<TByteRange> standing = WholeFile(path);
    return standing && SameBytes(bytes, *standing) ? std::optional<QString>(AlreadyInPlaceReason()) : std::nullopt;
}

bool IsFree(const QString& path, const TRenaming& renaming)
{
    return !renaming.Taken.Contains(path) && StateOnDisk(path) == TDiskState::Missing;
}

// An output whose bytes are known only once written may turn out to equal a regular
// file at the path, unless that file is an input: the path is kept for placement.
void NoteInTheWay(TPlannedOutput& output, const QString& path, const TRenaming& renaming)
{
    if (WholeFile(path) && !IsInput(renaming.Inputs, path) && !output.InTheWay.contains(path))
        output.InTheWay.append(path);
}

// The first numbered variant of the path that neither the disk nor the plan uses;
// given an output, one where none of its files is used. Given its bytes, a variant
// that holds them already is taken too, and why it is unchanged there is set; without
// them, the output notes each variant that a file is in the way at.
QString FreePath(const QString& path, TRenaming& renaming, TPlannedOutput* output = nullptr,
                 const TByteRange* bytes = nullptr, std::optional<QString>* unchanged = nullptr)
{
    // Every number is tried: one taken may hold the output's bytes.
    for (int number = 2;; ++number) {
        const QString candidate = ParentOf(path) + u'/' + NumberedFileName(NameOf(path), number);
        if (bytes) {
            *unchanged = UnchangedAt(candidate, *bytes, renaming);
            if (*unchanged)
                return candidate;
        }
        const bool free = output == nullptr ? IsFree(candidate, renaming)
                                            : std::ranges::all_of(OutputFiles(*output, candidate), [&](const TOutputFile& file) {
                                                  return IsFree(file.Path, renaming);
                                              });
        if (free)
            return candidate;
        if (output && !bytes)
            NoteInTheWay(*output, candidate, renaming);
    }
}

// Renames the output to a free path; an output of known bytes is unchanged where a
// numbered name holds them already: why is returned.
std::optional<QString> RenameOutput(TRenaming& renaming, const TInputPlan& input, TPlannedOutput& output)
{
    const std::optional<TByteRange> bytes = KnownBytes(input, output);
    std::optional<QString> unchanged;
    if (bytes) {
        // Another output with these bytes keeps the path: this one is written by it.
        if ((unchanged = UnchangedAt(output.Path, *bytes, renaming)))
            return unchanged;
        if (const auto own = renaming.KnownOutputs.constFind(output.Path); own != renaming.KnownOutputs.cend() && own->Bytes == *bytes)
            renaming.KnownOutputs.erase(own);
    } else {
        NoteInTheWay(output, output.Path, renaming);
    }
    output.Path = FreePath(output.Path, renaming, &output, bytes ? &*bytes : nullptr, &unchanged);
    output.MayReplace = false;
    if (unchanged)
        return unchanged;
    for (const TOutputFile& file : OutputFiles(output))
        renaming.Taken.Files.insert(file.Path);
    if (bytes)
        renaming.KnownOutputs.insert(output.Path, Known(*bytes, input, output));
    return std::nullopt;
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
// outputs that shared a folder still do; the files they met in the old one are no
// longer in their way.
void RenameFolder(TPlan& plan, const QString& blocked, TRenaming& renaming)
{
    const QString renamed = FreePath(blocked, renaming);
    const QString prefix = blocked + u'/';
    for (TInputPlan& input : plan.Inputs)
        for (TPlannedOutput& output : input.Outputs)
            if (output.Path.startsWith(prefix)) {
                output.Path = renamed + output.Path.mid(blocked.size());
                output.InTheWay.clear();
            }
    // Rare: what the round knows is simply made afresh.
    renaming = Renaming(plan);
}

// Where a conflict leaves an output that does not stay in the plan.
struct TAside
{
    bool Unchanged = false; // else skipped
    QString Reason;
};

// An output with conflicts on several of its files is resolved once a round.
void Resolve(TPlan& plan, const TConflict& conflict, TConflictPolicy policy, std::vector<std::optional<TAside>>& aside,
             std::vector<bool>& resolved, TRenaming& renaming)
{
    TPlannedOutput& output = plan.Inputs[conflict.Input].Outputs[conflict.Output];
    if (policy == TConflictPolicy::Skip) {
        if (!aside[conflict.Output])
            aside[conflict.Output] = TAside{false, SkippedOutputReason(conflict)};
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
    const TInputPlan& input = plan.Inputs[conflict.Input];
    // An input is never replaced: Overwrite renames away from it too.
    if (policy == TConflictPolicy::Overwrite && conflict.Kind == TConflictKind::Exists
        && AllReplaceable(output, renaming.Inputs)) {
        output.MayReplace = true;
        if (!KnownBytes(input, output))
            NoteInTheWay(output, output.Path, renaming);
        return;
    }
    if (std::optional<QString> unchanged = RenameOutput(renaming, input, output))
        aside[conflict.Output] = TAside{true, std::move(*unchanged)};
}

// An input left with no output runs nothing: every output skipped, or in place already.
void SkipIfEmpty(TInputPlan& input)
{
    if (!input.Outputs.empty() || !input.Runs())
        return;
    if (!input.Skipped.empty()) {
        input.Skip = TSkipReason::EveryOutputSkipped;
    } else {
        input.Skip = TSkipReason::AllUnchanged;
        input.SkipDetail = QString::number(input.Unchanged.size());
    }
    input.PrivateFolder.clear();
}

void MoveAside(TInputPlan& input, std::vector<std::optional<TAside>>& aside)
{
    std::vector<TPlannedOutput> kept;
    for (std::size_t i = 0; i < input.Outputs.size(); ++i) {
        if (!aside[i])
            kept.push_back(std::move(input.Outputs[i]));
        else
            (aside[i]->Unchanged ? input.Unchanged : input.Skipped)
                .push_back({std::move(input.Outputs[i]), std::move(aside[i]->Reason)});
    }
    input.Outputs = std::move(kept);
    SkipIfEmpty(input);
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
        std::vector<std::optional<TAside>> aside;
        std::vector<bool> resolved;
        TRenaming renaming = Renaming(plan);
        for (const TConflict& conflict : conflicts) {
            if (conflict.Input != input) {
                if (input >= 0)
                    MoveAside(plan.Inputs[input], aside);
                input = conflict.Input;
                aside.assign(plan.Inputs[input].Outputs.size(), std::nullopt);
                resolved.assign(plan.Inputs[input].Outputs.size(), false);
            }
            Resolve(plan, conflict, policy, aside, resolved, renaming);
        }
        MoveAside(plan.Inputs[input], aside);
    }
}

void SetAsideUnchanged(TPlan& plan)
{
    const TTakenPaths taken = TakenPaths(plan);
    // The first output at each path free on disk, with its bytes when they are known:
    // a later output with the same bytes is written by it.
    QHash<QString, std::optional<TKnownOutput>> first;
    for (TInputPlan& input : plan.Inputs) {
        if (!input.Runs())
            continue;
        std::vector<TPlannedOutput> kept;
        for (TPlannedOutput& output : input.Outputs) {
            const std::optional<TByteRange> bytes = KnownBytes(input, output);
            std::optional<QString> unchanged;
            // A path another output needs as a folder, or whose folders are not there
            // to hold it, is a conflict of its own.
            const bool placeable =
                !taken.Folders.contains(output.Path) && BlockedFolder(input.OutputFolder, output.Path).isEmpty();
            if (bytes && placeable && StateOnDisk(output.Path) != TDiskState::Missing) {
                const std::optional<TByteRange> standing = WholeFile(output.Path);
                if (standing && SameBytes(*bytes, *standing))
                    unchanged = AlreadyInPlaceReason();
            } else if (const auto earlier = first.constFind(output.Path); earlier != first.cend()) {
                if (bytes && placeable && *earlier && SameBytes(*bytes, (*earlier)->Bytes))
                    unchanged = (*earlier)->SameAs;
            } else {
                first.insert(output.Path, bytes ? std::optional(Known(*bytes, input, output)) : std::nullopt);
            }
            if (unchanged)
                input.Unchanged.push_back({std::move(output), std::move(*unchanged)});
            else
                kept.push_back(std::move(output));
        }
        input.Outputs = std::move(kept);
        SkipIfEmpty(input);
    }
}
