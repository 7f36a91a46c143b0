#!/usr/bin/env bash
# Makes the ordinary Matroska files that the tests read, with ffmpeg and mkvmerge,
# into the folder given as the first argument. A folder made by this same script
# is kept as it is.
set -euo pipefail
out=${1:?usage: make-media.sh FOLDER}
stamp=$(sha1sum < "${BASH_SOURCE[0]}")
mkdir -p "$out"
cd "$out"
[ "$(cat .complete 2>/dev/null)" = "$stamp" ] && exit 0

ff() { ffmpeg -nostdin -hide_banner -loglevel error -y "$@"; }

# Elementary streams.
ff -f lavfi -i testsrc=size=320x240:rate=25 -t 2 -c:v mpeg4 -vtag XVID -q:v 5 video.avi
ff -i video.avi -c:v copy -tag:v mp4v video.mp4
ff -f lavfi -i sine=frequency=440:sample_rate=48000 -t 2 -ac 2 -c:a ac3 -b:a 128k audio.ac3
ff -f lavfi -i sine=frequency=660:sample_rate=44100 -t 2 -c:a flac audio.flac
ff -f lavfi -i sine=frequency=550:sample_rate=48000 -t 2 -ac 2 -c:a aac audio.aac
# Four minutes of sound: long enough for many progress reports of mkvextract.
ff -f lavfi -i sine=frequency=440:duration=240 -c:a ac3 -b:a 128k long.ac3
printf '1\r\n00:00:00,000 --> 00:00:01,000\r\nHello\r\n\r\n2\r\n00:00:01,000 --> 00:00:02,000\r\nWorld \xc3\xa9\r\n\r\n' > subtitles.srt
printf 'Attached notes\n' > notes.txt
printf 'not really a font\n' > font.ttf
head -c 3000 /dev/urandom > cover.jpg

cat > chapters.xml <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<Chapters>
  <EditionEntry>
    <EditionUID>1001</EditionUID>
    <ChapterAtom>
      <ChapterUID>11</ChapterUID>
      <ChapterTimeStart>00:00:00.000</ChapterTimeStart>
      <ChapterDisplay><ChapterString>Opening</ChapterString><ChapterLanguage>eng</ChapterLanguage></ChapterDisplay>
      <ChapterAtom>
        <ChapterUID>111</ChapterUID>
        <ChapterTimeStart>00:00:00.000</ChapterTimeStart>
        <ChapterDisplay><ChapterString>Opening, part A</ChapterString><ChapterLanguage>eng</ChapterLanguage></ChapterDisplay>
      </ChapterAtom>
      <ChapterAtom>
        <ChapterUID>112</ChapterUID>
        <ChapterTimeStart>00:00:00.500</ChapterTimeStart>
        <ChapterDisplay><ChapterString>Opening, part B</ChapterString><ChapterLanguage>eng</ChapterLanguage></ChapterDisplay>
      </ChapterAtom>
    </ChapterAtom>
    <ChapterAtom>
      <ChapterUID>12</ChapterUID>
      <ChapterTimeStart>00:00:01.000</ChapterTimeStart>
      <ChapterFlagHidden>1</ChapterFlagHidden>
      <ChapterDisplay><ChapterString>Part Two</ChapterString><ChapterLanguage>eng</ChapterLanguage></ChapterDisplay>
    </ChapterAtom>
  </EditionEntry>
  <EditionEntry>
    <EditionUID>1002</EditionUID>
    <ChapterAtom>
      <ChapterUID>21</ChapterUID>
      <ChapterTimeStart>00:00:00.000</ChapterTimeStart>
      <ChapterTimeEnd>00:00:02.000</ChapterTimeEnd>
      <ChapterDisplay><ChapterString>Everything</ChapterString><ChapterLanguage>eng</ChapterLanguage></ChapterDisplay>
    </ChapterAtom>
  </EditionEntry>
</Chapters>
XML

cat > tags.xml <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<Tags>
  <Tag>
    <Targets><TargetTypeValue>50</TargetTypeValue></Targets>
    <Simple><Name>TITLE</Name><String>Movie title tag</String></Simple>
    <Simple><Name>ARTIST</Name><String>Someone</String>
      <Simple><Name>SORT_WITH</Name><String>One, Some</String></Simple>
    </Simple>
  </Tag>
</Tags>
XML

mux() { mkvmerge --quiet "$@" || [ $? -eq 1 ]; }

# Several track types, attachments, two editions with nested chapters, tags.
mux -o movie.mkv --engage native_mpeg4 --title "Movie title" \
    --language 0:eng --track-name "0:Main video" video.mp4 \
    --language 0:ger --track-name 0:Surround audio.ac3 \
    --language 0:fre audio.aac \
    --language 0:eng --sub-charset 0:UTF-8 subtitles.srt \
    --attachment-description "Front cover" --attachment-mime-type image/jpeg --attach-file cover.jpg \
    --attachment-mime-type text/plain --attach-file notes.txt \
    --chapters chapters.xml --global-tags tags.xml
mux -o vfw.mkv video.avi
mux -o audio.mka --language 0:jpn audio.flac
mux -o subtitles.mks --language 0:spa subtitles.srt

# Three files for selection rules: languages as ISO 639-2 and BCP 47, flags, names;
# with and without chapters and tags.
mux -o rules-1.mkv --chapters chapters.xml --global-tags tags.xml \
    --language 0:und video.avi \
    --language 0:jpn audio.ac3 \
    --language 0:en --track-name "0:Director's commentary" --commentary-flag 0:yes --default-track-flag 0:no audio.aac \
    --language 0:pt-BR --forced-display-flag 0:yes --sub-charset 0:UTF-8 subtitles.srt \
    --language 0:eng --track-name "0:English SDH" --hearing-impaired-flag 0:yes --sub-charset 0:UTF-8 subtitles.srt \
    --attachment-mime-type font/ttf --attach-file font.ttf \
    --attachment-mime-type image/jpeg --attach-file cover.jpg
mux -o rules-2.mkv --disable-track-statistics-tags \
    --language 0:pt-PT --original-flag 0:yes audio.flac \
    --language 0:ger --visual-impaired-flag 0:yes --default-track-flag 0:no audio.ac3 \
    --language 0:und --text-descriptions-flag 0:yes --sub-charset 0:UTF-8 subtitles.srt
mux -o rules-3.mka --disable-track-statistics-tags --chapters chapters.xml \
    --language 0:por --track-name 0:Narration audio.aac
# An episode for media servers' names: same-language subtitles told apart by their
# names or by nothing but their numbers.
sub() { echo --default-track-flag "0:$1" --sub-charset 0:UTF-8 subtitles.srt; }
# shellcheck disable=SC2046
mux -o episode.mkv --title "The Pilot" \
    --language 0:jpn --default-track-flag 0:yes audio.aac \
    --language 0:en --track-name 0:Full $(sub yes) \
    --language 0:en --track-name 0:Honorifics $(sub no) \
    --language 0:en --track-name "0:Signs & Songs" --forced-display-flag 0:yes $(sub no) \
    --language 0:pt-BR --hearing-impaired-flag 0:yes $(sub no) \
    --language 0:ger $(sub no) \
    --language 0:ger $(sub no)

# VobSub subtitles from a hand-made pair: an MPEG program stream of two 2048-byte
# packs, each a subtitle picture (an SPU of a 2x2 picture, shown then hidden) padded
# with a padding stream, and its index. mkvmerge reads the pair through the .idx.
spu='\x00\x26\x00\x08\x00\x01\x00\x01\x00\x00\x00\x20\x03\x32\x10\x04\xff\xf0\x05\x00\x00\x01\x00\x00\x01\x06\x00\x04\x00\x06\x01\xff\x00\x64\x00\x20\x02\xff'
pack='\x00\x00\x01\xba\x44\x00\x04\x00\x04\x01\x01\x89\xc3\xf8'
padding() { printf '\x00\x00\x01\xbe\x07\xb7'; head -c 1975 /dev/zero | tr '\0' '\377'; }
{
    # Private stream 1 with the PTS of 0 and then 2 seconds, substream 0x20.
    printf "$pack"'\x00\x00\x01\xbd\x00\x2f\x81\x80\x05\x21\x00\x01\x00\x01\x20'"$spu"; padding
    printf "$pack"'\x00\x00\x01\xbd\x00\x2f\x81\x80\x05\x21\x00\x0b\x7e\x41\x20'"$spu"; padding
} > vobsub.sub
cat > vobsub.idx <<'IDX'
# VobSub index file, v7 (do not modify this line!)
size: 720x480
palette: 000000, ffffff, 808080, ff0000, 00ff00, 0000ff, ffff00, ff00ff, 00ffff, 800000, 008000, 000080, 808000, 800080, 008080, c0c0c0

id: en, index: 0
timestamp: 00:00:00:000, filepos: 000000000
timestamp: 00:00:02:000, filepos: 000000800
IDX
mux -o vobsub.mkv audio.ac3 --language 0:eng vobsub.idx

# The long sound, and a copy cut 4 bytes into its 50th cluster: mkvextract warns and
# ends with exit code 1.
mux -o long.mka long.ac3
cut=$(mkvinfo -v -v long.mka | awk '/Cluster at/ && ++n == 50 { print $NF }')
head -c $((cut + 4)) long.mka > truncated.mka

# Two tracks of codecs mkvextract cannot write: MS-MPEG4 V3 video and ACM audio.
ff -f lavfi -i testsrc=size=64x48:rate=10 -f lavfi -i sine=sample_rate=8000 -t 1 \
    -c:v msmpeg4v3 -c:a adpcm_ms unwritable.mkv

# Files written by FFmpeg: with known sizes, WebM, and to a pipe (unknown sizes).
ff -i video.mp4 -i audio.ac3 -c copy -metadata title="FFmpeg file" ffmpeg.mkv
ff -f lavfi -i testsrc=size=160x120:rate=25 -t 1 -f lavfi -i sine=sample_rate=48000 -t 1 \
    -c:v libvpx -b:v 200k -c:a libvorbis ffmpeg.webm
ff -i video.mp4 -i audio.ac3 -c copy -f matroska - > ffmpeg-pipe.mkv

echo "$stamp" > .complete
