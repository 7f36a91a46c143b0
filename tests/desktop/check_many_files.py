"""A run started while 2,000 files are still read writes all of them: the folder is
opened, the output folder typed, Next pressed at once, the subtitle rule ticked and the
run started while the files are read; the run waits for the last file and writes one
subtitle file per input, and the summary row counts them.

usage: check_many_files.py WIZARD_PROGRAM"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessible as A

COUNT = 2000

SUBTITLES = '''1
00:00:00,000 --> 00:00:01,000
One

2
00:00:01,000 --> 00:00:02,000
Two
'''


def make_inputs(work):
    """One small file made here, and hard links to it under 2,000 names."""
    with open(os.path.join(work, 'episode.srt'), 'w') as srt:
        srt.write(SUBTITLES)
    episode = os.path.join(work, 'episode.mkv')
    result = subprocess.run(['mkvmerge', '--quiet', '-o', episode, '--language', '0:eng',
                             os.path.join(work, 'episode.srt')])
    A.check(result.returncode in (0, 1), 'mkvmerge could not make the test file')
    season = os.path.join(work, 'Season')
    os.mkdir(season)
    for number in range(1, COUNT + 1):
        os.link(episode, os.path.join(season, 'Episode %04d.mkv' % number))
    return season


def run(program, work):
    season = make_inputs(work)
    output = os.path.join(work, 'out')
    os.mkdir(output)
    wizard = A.start(program, season)
    try:
        app = A.application('qorvex-wizard')
        A.set_text(A.find(app, 'text', 'Output folder'), output)
        A.press(A.find(app, 'push button', 'Next'))
        streams = A.find(app, 'list', 'Streams')
        A.tick(A.row(streams, r'Subtitles.*'))
        A.press(A.find(app, 'push button', 'Next'))

        end = A.named(app, r'Process (Complete.*|Failed|Aborted)', timeout=150)
        A.check(end.name == 'Process Complete', 'the run ended "%s"' % end.name)

        written = [name for name in os.listdir(output) if name.endswith('.srt')]
        A.check(len(written) == COUNT, '%d of %d subtitle files written' % (len(written), COUNT))
        summary = A.last_row(A.named(app, 'Event log'), column=2)
        expected = 'Extracted %d files from %d inputs: %d done.' % (COUNT, COUNT, COUNT)
        A.check(summary == expected, 'the summary says "%s", not "%s"' % (summary, expected))
    finally:
        wizard.terminate()
        wizard.wait()


def main():
    program = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix='qorvex-desktop-')
    try:
        # A copy of its own, so that its settings file stands beside it, not in the build.
        os.mkdir(os.path.join(work, 'bin'))
        copy = shutil.copy(program, os.path.join(work, 'bin'))
        os.environ['XDG_CONFIG_HOME'] = os.path.join(work, 'config')
        os.chdir(work)
        A.main(lambda: run(copy, work))
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
