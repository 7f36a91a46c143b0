#include "InputFiles.h"

#include "NativePath.h"
#include "PathText.h"

#include <algorithm>
#include <array>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace
{

constexpr std::array<const char*, 4> MatroskaExtensions{".mkv", ".mka", ".mks", ".webm"};

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digit run from i, without its leading zeros; i is moved past the run.
QStringView DigitRun(QStringView text, qsizetype& i)
{
    while (i < text.size() - 1 && text[i] == u'0' && IsAsciiDigit(text[i + 1]))
        ++i;
    const qsizetype start = i;
    while (i < text.size() && IsAsciiDigit(text[i]))
        ++i;
    return text.mid(start, i - start);
}

int CompareNatural(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsAsciiDigit(a[i]) && IsAsciiDigit(b[j])) {
            const QStringView x = DigitRun(a, i);
            const QStringView y = DigitRun(b, j);
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (const int order = x.compare(y); order != 0)
                return order;
            continue;
        }
        const char16_t x = a[i++].toCaseFolded().unicode();
        const char16_t y = b[j++].toCaseFolded().unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return (i < a.size()) - (j < b.size());
}

// Folders of the system's own, which hold no media but links across the whole system
// (/proc/PID/root) or endless files: a link found on the way is not followed there.
bool IsSystemFolder(const fs::path& canonical)
{
    const auto first = ++canonical.begin();
    return canonical.has_root_directory() && first != canonical.end()
           && (*first == "proc" || *first == "sys" || *first == "dev");
}

// The given path joined with a name below it, "/" as the separator.
QString JoinShown(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

class TInputWalk
{
public:
    TInputFiles Result;

    void AddPath(const QString& path)
    {
        const fs::path native = NativePath(path);
        std::error_code error;
        if (!fs::is_directory(native, error)) {
            const fs::path canonical = fs::canonical(native, error);
            AddFile(path, error ? QStringLiteral("\n") + path : NativePathText(canonical));
            return;
        }
        const fs::path canonical = fs::canonical(native, error);
        if (error)
            Result.UnreadableFolders.push_back({path, QString::fromStdString(error.message())});
        else
            AddFolder(path, canonical);
    }

private:
    std::set<QString> SeenFiles; // canonical paths; for a missing file, "\n" and the path as given
    std::set<fs::path> SeenFolders;

    struct TEntry
    {
        QString Name;
        fs::directory_entry Entry;
    };

    void AddFile(const QString& shown, const QString& key)
    {
        if (SeenFiles.insert(key).second)
            Result.Files.append(shown);
    }

    void AddFolder(const QString& shown, const fs::path& canonical)
    {
        if (!SeenFolders.insert(canonical).second)
            return;
        std::vector<TEntry> entries;
        std::error_code error;
        fs::directory_iterator it(canonical, error);
        for (; !error && it != fs::directory_iterator(); it.increment(error))
            entries.push_back({NativePathText(it->path().filename()), *it});
        if (error) {
            Result.UnreadableFolders.push_back({shown, QString::fromStdString(error.message())});
            return;
        }
        std::sort(entries.begin(), entries.end(),
                  [](const TEntry& a, const TEntry& b) { return NameBefore(a.Name, b.Name); });
        for (const TEntry& entry : entries)
            AddEntry(JoinShown(shown, entry.Name), canonical / entry.Entry.path().filename(), entry.Entry);
    }

    // A plain entry's canonical path is its folder's joined with its name; only a
    // link needs resolving.
    void AddEntry(const QString& shown, const fs::path& inFolder, const fs::directory_entry& entry)
    {
        // The entry's type comes from the listing; only a link costs a look at its target.
        std::error_code error;
        const bool link = entry.is_symlink(error);
        const bool folder = !error && entry.is_directory(error);
        if (error)
            return; // a dangling link, or gone since the listing
        if (!folder
            && !(entry.is_regular_file(error) && !error && IsMatroskaFileName(NativePathText(inFolder.filename()))))
            return;
        fs::path canonical = inFolder;
        if (link) {
            canonical = fs::canonical(inFolder, error);
            if (error || (folder && IsSystemFolder(canonical)))
                return;
        }
        if (folder)
            AddFolder(shown, canonical);
        else
            AddFile(shown, NativePathText(canonical));
    }
};

} // namespace

bool IsMatroskaFileName(const QString& path)
{
    const QString extension = ExtensionPart(path);
    return std::any_of(MatroskaExtensions.begin(), MatroskaExtensions.end(), [&](const char* known) {
        return extension.compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
    });
}

bool NameBefore(const QString& a, const QString& b)
{
    const int order = CompareNatural(a, b);
    return order != 0 ? order < 0 : a < b;
}

TInputFiles ExpandInputs(const QStringList& paths)
{
    TInputWalk walk;
    for (const QString& path : paths)
        walk.AddPath(path);
    return std::move(walk.Result);
}
