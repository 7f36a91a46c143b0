#include "NamePresets.h"

#include "Plan.h"

#include <algorithm>

// Each server takes the language as ISO 639-1 or 639-2 ("en", "eng") and the flags by
// these words; what it does not know it shows as the stream's title.
constexpr std::array<TNamePresetRow, 3> NamePresetRows = {{
    {"jellyfin", "Jellyfin", "{file}.{lang}.{default}.{forced}.{sdh}.{ext}",
     "{file}.{name}.{lang}.{default}.{forced}.{sdh}.{ext}"},
    {"plex", "Plex", "{file}.{lang}.{forced}.{sdh}.{ext}", "{file}.{name}.{lang}.{forced}.{sdh}.{ext}"},
    {"kodi", "Kodi", "{file}.{lang}.{default}.{forced}.{sdh}.{ext}",
     "{file}.{name}.{lang}.{default}.{forced}.{sdh}.{ext}"},
}};

const TNamePresetRow* FindNamePreset(QStringView word)
{
    const auto found = std::find_if(NamePresetRows.begin(), NamePresetRows.end(), [&](const TNamePresetRow& row) {
        return word.compare(QLatin1String(row.Word), Qt::CaseInsensitive) == 0;
    });
    return found == NamePresetRows.end() ? nullptr : &*found;
}

QStringList NamePresetWords()
{
    QStringList words;
    for (const TNamePresetRow& row : NamePresetRows)
        words.append(QLatin1String(row.Word));
    return words;
}

void ApplyNamePreset(TOutputNames& names, const TNamePresetRow& preset)
{
    names.Track = QLatin1String(preset.Pattern);
    names.TrackTellApart = QLatin1String(preset.TellApart);
}
