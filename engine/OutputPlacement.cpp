#include "OutputPlacement.h"

#include "DiskState.h"
#include "FilePlacement.h"
#include "PathText.h"
#include "SafeFileName.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace
{

// How far a numbered name is looked for before the output is given up.
constexpr int MaxNumberedName = 9999;

const QString NotWrittenByTool = QStringLiteral("mkvextract did not write it.");
const QString TargetAppeared = QStringLiteral("Something else appeared at this path during the run and was kept.");
const QString NoNumberedName = QStringLiteral("Every numbered name up to %1 is taken.");
const QString LeftOutWithMain = QStringLiteral("The file it belongs with was not put in place.");

template <typename TEntry>
TEntry EntryFor(const TPlannedOutput& output, const QString& path)
{
    TEntry entry;
    entry.Kind = output.Kind;
    entry.Id = output.Id;
    entry.Number = output.Number;
    entry.Path = path;
    return entry;
}

struct TMove
{
    QString Landed; // the path it landed at; empty when it did not move
    QString Reason; // why it did not
    bool Failed = false;
};

// One file of an output as the tool left it.
struct TFileToPlace
{
    TOutputFile File;
    QString Written;  // its path in the private folder
    qint64 Size = -1; // -1: the tool did not write it
};

void Report(TPlacement& placement, const TPlannedOutput& output, const TFileToPlace& file, const QString& landed,
            const QString& reason)
{
    if (!landed.isEmpty()) {
        placement.Written.push_back(EntryFor<TWrittenFile>(output, landed));
        placement.Written.back().Size = file.Size;
    } else {
        placement.NotWritten.push_back(EntryFor<TUnwrittenOutput>(output, file.File.Path));
        placement.NotWritten.back().Reason = reason;
    }
}

TMove MoveOver(const QString& from, const QString& to)
{
    const QString error = MoveReplacing(from, to);
    return error.isEmpty() ? TMove{to, {}} : TMove{{}, error, true};
}

// The output's files under its numbered name; 1 is the planned name.
std::vector<TOutputFile> FilesAt(const TPlannedOutput& output, int number)
{
    return OutputFiles(output, number == 1 ? output.Path : NumberedPath(output.Path, number));
}

// Whether something stands at the path of one of the files beside the main one.
bool ExtraFileTaken(const std::vector<TFileToPlace>& files, const std::vector<TOutputFile>& targets)
{
    for (std::size_t i = 1; i < files.size(); ++i)
        if (files[i].Size >= 0 && StateOnDisk(targets[i].Path) != TDiskState::Missing)
            return true;
    return false;
}

// Moves the main file where nothing stands: at its planned path, or under the rename
// policy at the first numbered one free for every file of the output.
TMove MoveMainFile(const TPlannedOutput& output, const std::vector<TFileToPlace>& files, TConflictPolicy policy)
{
    const int lastNumber = policy == TConflictPolicy::Rename ? MaxNumberedName : 1;
    for (int number = 1; number <= lastNumber; ++number) {
        const std::vector<TOutputFile> targets = FilesAt(output, number);
        if (policy == TConflictPolicy::Rename && ExtraFileTaken(files, targets))
            continue;
        const TMoveOutcome outcome = MoveWithoutReplacing(files.front().Written, targets.front().Path);
        if (outcome.Result == TMoveResult::Moved)
            return {targets.front().Path, {}};
        if (outcome.Result != TMoveResult::TargetExists)
            return {{}, outcome.Error, true};
    }
    return {{}, policy == TConflictPolicy::Rename ? NoNumberedName.arg(MaxNumberedName) : TargetAppeared};
}

// The output's files in place: the main file first, then the files beside it under
// the same name, which are left out when it is.
void PlaceOutput(TPlacement& placement, const TPlannedOutput& output, const std::vector<TFileToPlace>& files,
                 TConflictPolicy policy)
{
    const TFileToPlace& main = files.front();
    TMove move;
    if (main.Size < 0) {
        move.Reason = NotWrittenByTool;
    } else if (output.MayReplace) {
        move = MoveOver(main.Written, main.File.Path);
    } else {
        move = MoveMainFile(output, files, policy);
    }
    placement.AnyMoveFailed = placement.AnyMoveFailed || move.Failed;
    Report(placement, output, main, move.Landed, move.Reason);

    const std::vector<TOutputFile> targets = OutputFiles(output, move.Landed.isEmpty() ? main.File.Path : move.Landed);
    for (std::size_t i = 1; i < files.size(); ++i) {
        const TFileToPlace& file = files[i];
        if (file.Size < 0 || move.Landed.isEmpty()) {
            Report(placement, output, file, {}, file.Size < 0 ? NotWrittenByTool : LeftOutWithMain);
            continue;
        }
        TMove extra;
        if (output.MayReplace) {
            extra = MoveOver(file.Written, targets[i].Path);
        } else {
            const TMoveOutcome outcome = MoveWithoutReplacing(file.Written, targets[i].Path);
            extra = outcome.Result == TMoveResult::Moved          ? TMove{targets[i].Path, {}}
                    : outcome.Result == TMoveResult::TargetExists ? TMove{{}, TargetAppeared}
                                                                  : TMove{{}, outcome.Error, true};
        }
        placement.AnyMoveFailed = placement.AnyMoveFailed || extra.Failed;
        Report(placement, output, file, extra.Landed, extra.Reason);
    }
}

} // namespace

TPlacement PlaceOutputs(const TInputPlan& input, TConflictPolicy policy)
{
    TPlacement placement;
    for (const TPlannedOutput& output : input.Outputs) {
        std::vector<TFileToPlace> files;
        for (const TOutputFile& file : OutputFiles(output)) {
            const QString written = input.PrivateFolder + u'/' + file.PrivateName;
            const QFileInfo writtenInfo(written);
            files.push_back({file, written, writtenInfo.isFile() ? writtenInfo.size() : -1});
        }
        PlaceOutput(placement, output, files, policy);
    }
    return placement;
}

QString NumberedPath(const QString& path, int number)
{
    // The number the plan may have given it already goes first.
    static const QRegularExpression numbered(QStringLiteral(R"( \((\d+)\)(?=\.[^.]*$|$))"));
    QString name = FileNamePart(path);
    const QRegularExpressionMatch match = numbered.match(name);
    if (match.hasMatch())
        name.remove(match.capturedStart(), match.capturedLength());
    return FolderPart(path) + NumberedFileName(name, number);
}
