#include "OutputPlacement.h"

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

TMove Move(const QString& from, const TPlannedOutput& output, TConflictPolicy policy)
{
    if (output.MayReplace) {
        const QString error = MoveReplacing(from, output.Path);
        return error.isEmpty() ? TMove{output.Path, {}} : TMove{{}, error, true};
    }
    // Under the rename policy the numbered names in turn.
    const int lastNumber = policy == TConflictPolicy::Rename ? MaxNumberedName : 1;
    for (int number = 1; number <= lastNumber; ++number) {
        const QString target = number == 1 ? output.Path : NumberedPath(output.Path, number);
        const TMoveOutcome outcome = MoveWithoutReplacing(from, target);
        if (outcome.Result == TMoveResult::Moved)
            return {target, {}};
        if (outcome.Result != TMoveResult::TargetExists)
            return {{}, outcome.Error, true};
    }
    return {{}, policy == TConflictPolicy::Rename ? NoNumberedName.arg(MaxNumberedName) : TargetAppeared};
}

} // namespace

TPlacement PlaceOutputs(const TInputPlan& input, TConflictPolicy policy)
{
    TPlacement placement;
    for (const TPlannedOutput& output : input.Outputs) {
        const QString written = input.PrivateFolder + u'/' + output.PrivateName;
        const QFileInfo writtenInfo(written);
        if (!writtenInfo.isFile()) {
            placement.NotWritten.push_back(EntryFor<TUnwrittenOutput>(output, output.Path));
            placement.NotWritten.back().Reason = NotWrittenByTool;
            continue;
        }
        const TMove move = Move(written, output, policy);
        if (move.Landed.isEmpty()) {
            placement.AnyMoveFailed = placement.AnyMoveFailed || move.Failed;
            placement.NotWritten.push_back(EntryFor<TUnwrittenOutput>(output, output.Path));
            placement.NotWritten.back().Reason = move.Reason;
            continue;
        }
        placement.Written.push_back(EntryFor<TWrittenFile>(output, move.Landed));
        placement.Written.back().Size = writtenInfo.size();
        placement.Written.back().Writer = output.Writer;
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
