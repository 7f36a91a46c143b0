"""Takes the README's screenshots from the real wizard, driven through its
accessibility tree (tests/desktop/accessible.py). Run by scripts/screenshots.sh inside
tests/desktop/run-desktop.sh.

usage: screenshots.py PROGRAM SERIES_FOLDER OUTPUT_FOLDER SCRATCH_FOLDER"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'desktop'))
import accessible as A

program, series, shots, scratch = sys.argv[1:5]


def window(app, role_name=None, name=None):
    """A shown top-level window of the program, by its role or its name."""
    return A.wait_for('a shown window %s' % (role_name or name), lambda: next(
        (w for w in A.children(app) if A.showing(w) and (role_name is None or A.role(w) == role_name)
         and (name is None or w.name == name)), None))


def window_id(extents):
    """The X window of the program at the extents the accessibility tree gives."""
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--class', 'qorvex-wizard'],
                           capture_output=True, text=True).stdout.split()
    for candidate in found:
        shell = subprocess.run(['xdotool', 'getwindowgeometry', '--shell', candidate],
                               capture_output=True, text=True).stdout
        geometry = dict(line.split('=', 1) for line in shell.split())
        if tuple(int(geometry[k]) for k in ('X', 'Y', 'WIDTH', 'HEIGHT')) == tuple(extents):
            return candidate
    raise A.Failure('no X window at %s' % (extents,))


def shot(top, name):
    """The window's own pixels (a dialog's are not on the root window's picture) as
    OUTPUT_FOLDER/NAME.png."""
    time.sleep(0.7)  # the last change painted
    extents = top.queryComponent().getExtents(A.pyatspi.DESKTOP_COORDS)
    picture = os.path.join(scratch, name + '.xwd')
    with open(picture, 'wb') as out:
        subprocess.run(['xwd', '-silent', '-id', window_id(extents)], stdout=out, check=True)
    target = os.path.join(shots, name + '.png')
    subprocess.run(['ffmpeg', '-nostdin', '-loglevel', 'error', '-y', '-i', picture, target], check=True)
    print(target)


def season():
    """Page 1 with the season, the settings, page 3 after the run, the conflict dialog."""
    wizard = A.start(program, series)
    try:
        app = A.application('qorvex-wizard')
        main = window(app, name='QORVEX Wizard')
        A.named(main, r'Information \(6 files read, 1 not read\)')
        shot(main, 'page1')

        A.press(A.find(main, 'push button', 'Next'))
        streams = A.find(main, 'list', 'Streams')
        for rule in (r'Audio: Japanese.*', r'Subtitles: .*forced.*', r'Chapters.*'):
            A.tick(A.row(streams, rule))

        A.press(A.find(main, 'push button', 'Settings'))
        settings = window(app, 'dialog')
        A.set_text(A.find(settings, 'text', 'Names of the extracted tracks'), '{file}/{language}.{ext}')
        shot(settings, 'settings')
        A.press(A.find(settings, 'push button', 'OK'))

        A.press(A.find(main, 'push button', 'Next'))
        A.named(main, r'Process Complete.*', timeout=120)
        shot(main, 'page3')

        # The same run again: every output is in the way now.
        A.press(A.find(main, 'push button', 'Back'))
        A.press(A.find(main, 'push button', 'Next'))
        conflicts = window(app, 'dialog')
        A.find(conflicts, 'tree', 'Outputs in conflict')
        shot(conflicts, 'conflicts')
        A.press(A.find(conflicts, 'push button', 'Cancel'))
    finally:
        wizard.terminate()
        wizard.wait()


def one_file():
    """Page 2 with the named tracks of one episode."""
    wizard = A.start(program, os.path.join(series, 'Episode 01.mkv'))
    try:
        app = A.application('qorvex-wizard')
        main = window(app, name='QORVEX Wizard')
        A.press(A.find(main, 'push button', 'Next'))
        streams = A.find(main, 'list', 'Streams')
        for row in (r'Track \d+: Audio, .*Japanese.*', r'Track \d+: Subtitles, .*'):
            A.tick(A.row(streams, row))
        shot(main, 'page2')
    finally:
        wizard.terminate()
        wizard.wait()


A.main(lambda: (season(), one_file()))
