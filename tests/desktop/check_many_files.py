"""A run started while 2,000 files are still read writes all of them: the folder is
opened, the output folder typed, Next pressed at once, the subtitle rule ticked and the
run started while the files are read; the run waits for the last file and writes one
subtitle file per input, and the summary row counts them. The window reads 2,000 small
files within a second or two, so one episode in the middle is held the way a file
server holds a file its client has open (a lease): opening it waits until the check
lets go, once it has seen the run wait.

usage: check_many_files.py WIZARD_PROGRAM"""

import fcntl
import os
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessible as A

COUNT = 2000
HELD = 1000  # the episode whose reading waits for the check

SUBTITLES = '''1
00:00:00,000 --> 00:00:01,000
One

2
00:00:01,000 --> 00:00:02,000
Two
'''


def make_inputs(work):
    """One small file made here, and hard links to it under 2,000 names; the held
    episode is a copy, so that its lease holds up no other."""
    with open(os.path.join(work, 'episode.srt'), 'w') as srt:
        srt.write(SUBTITLES)
    episode = os.path.join(work, 'episode.mkv')
    result = subprocess.run(['mkvmerge', '--quiet', '-o', episode, '--language', '0:eng',
                             os.path.join(work, 'episode.srt')])
    A.check(result.returncode in (0, 1), 'mkvmerge could not make the test file')
    season = os.path.join(work, 'Season')
    os.mkdir(season)
    for number in range(1, COUNT + 1):
        name = os.path.join(season, 'Episode %04d.mkv' % number)
        if number == HELD:
            shutil.copy(episode, name)
        else:
            os.link(episode, name)
    return season


def hold(path):
    """A write lease on the file: whoever opens it waits until it is let go. The
    system tells the holder that someone waits with SIGIO, which is not needed here."""
    signal.signal(signal.SIGIO, signal.SIG_IGN)
    lease = os.open(path, os.O_RDONLY)
    try:
        fcntl.fcntl(lease, fcntl.F_SETLEASE, fcntl.F_WRLCK)
    except OSError as error:
        raise A.Failure('no lease on %s: %s' % (path, error))
    return lease


def let_go(lease):
    fcntl.fcntl(lease, fcntl.F_SETLEASE, fcntl.F_UNLCK)
    os.close(lease)


def run(program, work):
    season = make_inputs(work)
    output = os.path.join(work, 'out')
    os.mkdir(output)
    lease = hold(os.path.join(season, 'Episode %04d.mkv' % HELD))
    wizard = A.start(program, season)
    try:
        app = A.application('qorvex-wizard')
        A.set_text(A.find(app, 'text', 'Output folder'), output)
        A.press(A.find(app, 'push button', 'Next'))
        streams = A.find(app, 'list', 'Streams')
        A.tick(A.row(streams, r'Subtitles.*'))
        A.press(A.find(app, 'push button', 'Next'))
        waiting = A.find(app, 'label', 'Files being read')
        A.wait_for('page 2 to say the run waits for the files',
                   lambda: 'The extraction starts once every file is read.' in waiting.description)
        let_go(lease)
        lease = None

        end = A.named(app, r'Process (Complete.*|Failed|Aborted)', timeout=150)
        A.check(end.name == 'Process Complete', 'the run ended "%s"' % end.name)

        written = [name for name in os.listdir(output) if name.endswith('.srt')]
        A.check(len(written) == COUNT, '%d of %d subtitle files written' % (len(written), COUNT))
        summary = A.last_row(A.named(app, 'Event log'), column=2)
        expected = 'Extracted %d files from %d inputs: %d done.' % (COUNT, COUNT, COUNT)
        A.check(summary == expected, 'the summary says "%s", not "%s"' % (summary, expected))
    finally:
        if lease is not None:
            let_go(lease)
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
