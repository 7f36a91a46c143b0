"""One file: page 2 names each of its tracks, a ticked track is extracted, and the
window says the run is complete.

usage: check_one_file.py WIZARD_PROGRAM MEDIA_FOLDER"""

import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessible as A


def run(program, movie):
    wizard = A.start(program, movie)
    try:
        app = A.application('qorvex-wizard')
        A.press(A.find(app, 'push button', 'Next'))
        streams = A.find(app, 'list', 'Streams')
        A.row(streams, r'Track 1: .*')
        tracks = [name for name in A.rows(streams) if name.startswith('Track ')]
        # Number, type, codec and language, as a screen reader reads the row.
        for kind, detail in (('Video', r'.*English \(eng\).*"Main video"'), ('Audio', r'.*German \(ger\).*"Surround"'),
                             ('Audio', r'.*French \(fre\)'), ('Subtitles', r'.*English \(eng\)')):
            A.check(any(re.fullmatch(r'Track \d+: %s, %s.*' % (kind, detail), name) for name in tracks),
                    'no %s track row like /%s/ in %s' % (kind, detail, tracks))
        A.tick(A.row(streams, r'Track \d+: Audio, .*"Surround".*'))
        A.press(A.find(app, 'push button', 'Next'))
        end = A.named(app, r'Process (Complete.*|Failed|Aborted)', timeout=60)
        A.check(end.name == 'Process Complete', 'the run ended "%s"' % end.name)
        folder = os.path.dirname(movie)
        A.check(os.path.exists(os.path.join(folder, 'movie_Track2.ac3')),
                'movie_Track2.ac3 is missing: %s' % sorted(os.listdir(folder)))
    finally:
        wizard.terminate()
        wizard.wait()


def main():
    program = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix='qorvex-desktop-')
    try:
        os.mkdir(os.path.join(work, 'bin'))
        copy = shutil.copy(program, os.path.join(work, 'bin'))
        # A copy: the shared test media are never touched.
        movie = shutil.copy(os.path.join(sys.argv[2], 'movie.mkv'), work)
        os.environ['XDG_CONFIG_HOME'] = os.path.join(work, 'config')
        os.chdir(work)
        A.main(lambda: run(copy, movie))
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
