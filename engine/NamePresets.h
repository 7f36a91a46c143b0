#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

struct TOutputNames;

// Track names that media servers read as external streams of the video beside them:
// the video's name, then the language and the flags, each a part of its own.
struct TNamePresetRow
{
    const char* Word;      // what --preset and the settings file name it by: "jellyfin"
    const char* Title;     // as the settings window shows it: "Jellyfin"
    const char* Pattern;   // the tracks' names
    const char* TellApart; // the names of tracks that would share one: {name} tells them apart
};

extern const std::array<TNamePresetRow, 3> NamePresetRows;

// The preset a word names, in any case; none for an unknown word.
const TNamePresetRow* FindNamePreset(QStringView word);

// "jellyfin", "plex", "kodi".
QStringList NamePresetWords();

// The tracks named by the preset (the other outputs keep their names).
void ApplyNamePreset(TOutputNames& names, const TNamePresetRow& preset);
