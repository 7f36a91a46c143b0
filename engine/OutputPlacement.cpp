#include "OutputPlacement.h"

#include "FilePlacement.h"
#include "PathText.h"
#include "RunFolders.h"
#include "SafeFileName.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

namespace
{

// How far a numbered name is looked for before the output is given up.
constexpr int MaxNumberedName = 9999;

const QString NotWrittenByTool = QStringLiteral("mkvextract did not write it.");
const QString NotAFile = QStringLiteral("mkvextract left something other than a file.");
const QString TargetAppeared = QStringLiteral("Something else appeared at this path during the run and was kept.");
const QString TargetIsInput = QStringLiteral("An input of this run stands at this path and was kept.");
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

std::optional<struct stat> StatusAt(int folder, const QByteArray& name, bool followLink)
{
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, followLink ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

TPlaceAt PlaceAt(int folder, const QString& path)
{
    return {folder, PathBytes(FileNamePart(path)), path};
}

// A file placed, so that it can be taken back.
struct TPlaced
{
    TPlaceAt Source; // its name in the private folder
    TPlaceAt Target;
    TFileId File;
    bool Exchanged = false; // the file it replaced now stands at Source
};

struct TMove
{
    QString Landed;  // the path it landed at; empty when it did not move
    QString Reason;  // why it did not
    bool Failed = false;
};

class TPlacer
{
public:
    TPlacer(const TInputPlan& input, TConflictPolicy policy, const TRunFolders& folders, const TFolderHandle& privateFolder)
        : Input(input)
        , Policy(policy)
        , Folders(folders)
        , PrivateFolder(privateFolder)
    {
    }

    TPlacement Place()
    {
        TPlacement placement;
        for (const TPlannedOutput& output : Input.Outputs) {
            const TPlaceAt source = PlaceAt(PrivateFolder.Fd(), Input.PrivateFolder + u'/' + output.PrivateName);
            const std::optional<struct stat> written = StatusAt(source.Folder, source.Name, false);
            if (!written || !S_ISREG(written->st_mode)) {
                placement.NotWritten.push_back(EntryFor<TUnwrittenOutput>(output, output.Path));
                placement.NotWritten.back().Reason = written ? NotAFile : NotWrittenByTool;
                continue;
            }
            const TFileId file{static_cast<quint64>(written->st_dev), static_cast<quint64>(written->st_ino)};
            const TMove move = Move(output, source, file);
            if (move.Failed) {
                placement.Failure = move.Reason + TakeBack();
                placement.Written.clear();
                return placement;
            }
            if (move.Landed.isEmpty()) {
                placement.NotWritten.push_back(EntryFor<TUnwrittenOutput>(output, output.Path));
                placement.NotWritten.back().Reason = move.Reason;
                continue;
            }
            placement.Written.push_back(EntryFor<TWrittenFile>(output, move.Landed));
            placement.Written.back().Size = written->st_size;
        }
        return placement;
    }

private:
    TMove Move(const TPlannedOutput& output, const TPlaceAt& source, const TFileId& file)
    {
        const QString folder = QDir::cleanPath(FolderPart(output.Path));
        if (const QString moved = Folders.CheckInPlace(folder); !moved.isEmpty())
            return {{}, moved, true};
        const int target = Folders.Handle(folder).Fd();
        if (output.MayReplace)
            return Replace(source, PlaceAt(target, output.Path), file);
        // Under the rename policy the numbered names in turn.
        const int lastNumber = Policy == TConflictPolicy::Rename ? MaxNumberedName : 1;
        for (int number = 1; number <= lastNumber; ++number) {
            const TPlaceAt to = PlaceAt(target, number == 1 ? output.Path : NumberedPath(output.Path, number));
            const TMoveOutcome outcome = MoveWithoutReplacing(source, to);
            if (outcome.Result == TMoveResult::Moved)
                return Keep(source, to, file, false);
            if (outcome.Result != TMoveResult::TargetExists)
                return {{}, outcome.Error, true};
        }
        return {{}, Policy == TConflictPolicy::Rename ? NoNumberedName.arg(MaxNumberedName) : TargetAppeared};
    }

    TMove Keep(const TPlaceAt& source, const TPlaceAt& target, const TFileId& file, bool exchanged)
    {
        Placed.push_back({source, target, file, exchanged});
        return {target.Path, {}};
    }

    // What stands at the target is swapped into the private folder, so that it can be
    // put back; what came back is checked once more, as it may have changed meanwhile.
    TMove Replace(const TPlaceAt& source, const TPlaceAt& target, const TFileId& file)
    {
        if (const std::optional<TMove> refused = Refusal(target, target.Path))
            return *refused;
        const TMoveOutcome exchanged = ExchangeFiles(source, target);
        switch (exchanged.Result) {
        case TMoveResult::Moved:
            if (const std::optional<TMove> refused = Refusal(source, target.Path)) {
                ExchangeFiles(source, target);
                return *refused;
            }
            return Keep(source, target, file, true);
        case TMoveResult::Unsupported:
            if (const QString error = MoveReplacing(source, target); !error.isEmpty())
                return {{}, error, true};
            return Keep(source, target, file, false);
        case TMoveResult::TargetExists:
        case TMoveResult::Failed:
            break;
        }
        if (StatusAt(target.Folder, target.Name, false))
            return {{}, exchanged.Error, true};
        // Gone meanwhile: nothing to replace.
        const TMoveOutcome moved = MoveWithoutReplacing(source, target);
        if (moved.Result == TMoveResult::Moved)
            return Keep(source, target, file, false);
        if (moved.Result == TMoveResult::TargetExists)
            return {{}, TargetAppeared};
        return {{}, moved.Error, true};
    }

    // Why what stands at the place is not replaced: it is a folder, or an input.
    std::optional<TMove> Refusal(const TPlaceAt& place, const QString& shown) const
    {
        const std::optional<struct stat> standing = StatusAt(place.Folder, place.Name, false);
        if (standing && S_ISDIR(standing->st_mode))
            return TMove{{}, QStringLiteral("Can't replace \"%1\": a folder stands there.").arg(QDir::toNativeSeparators(shown)), true};
        const std::optional<struct stat> file = StatusAt(place.Folder, place.Name, true);
        if (file && Folders.IsInput({static_cast<quint64>(file->st_dev), static_cast<quint64>(file->st_ino)}))
            return TMove{{}, TargetIsInput};
        return std::nullopt;
    }

    // Puts the files placed so far back into the private folder, latest first, and
    // what they replaced back where it stood; what could not be taken back, said.
    QString TakeBack()
    {
        QStringList kept;
        for (auto placed = Placed.crbegin(); placed != Placed.crend(); ++placed) {
            const TMoveOutcome outcome = FileIdAt(placed->Target.Folder, placed->Target.Name) != placed->File
                                             ? TMoveOutcome{TMoveResult::Failed, {}}
                                         : placed->Exchanged ? ExchangeFiles(placed->Source, placed->Target)
                                                             : MoveWithoutReplacing(placed->Target, placed->Source);
            if (outcome.Result != TMoveResult::Moved)
                kept.append(QDir::toNativeSeparators(placed->Target.Path));
        }
        Placed.clear();
        if (kept.isEmpty())
            return {};
        return QStringLiteral(" These outputs placed before could not be taken back: %1.").arg(kept.join(QStringLiteral(", ")));
    }

    const TInputPlan& Input;
    const TConflictPolicy Policy;
    const TRunFolders& Folders;
    const TFolderHandle& PrivateFolder;
    std::vector<TPlaced> Placed;
};

} // namespace

TPlacement PlaceOutputs(const TInputPlan& input, TConflictPolicy policy, const TRunFolders& folders,
                        const TFolderHandle& privateFolder)
{
    return TPlacer(input, policy, folders, privateFolder).Place();
}

bool EveryOutputWritten(const TInputPlan& input, const TFolderHandle& privateFolder)
{
    return std::all_of(input.Outputs.begin(), input.Outputs.end(), [&](const TPlannedOutput& output) {
        const std::optional<struct stat> written = StatusAt(privateFolder.Fd(), PathBytes(output.PrivateName), false);
        return written && S_ISREG(written->st_mode);
    });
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
