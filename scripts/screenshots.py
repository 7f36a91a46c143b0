"""Takes the README's screenshots from the real wizard, driven through its
accessibility tree (tests/desktop/accessible.py). Run by scripts/screenshots.sh inside
tests/desktop/run-desktop.sh.

usage: screenshots.py PROGRAM SERIES_FOLDER OUTPUT_FOLDER SCRATCH_FOLDER [TRANSLATION]

TRANSLATION is the .ts file of the language the window speaks; the names looked for
are taken from it."""

import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'desktop'))
import accessible as A

program, series, shots, scratch = sys.argv[1:5]
translation = sys.argv[5] if len(sys.argv) > 5 and sys.argv[5] else None


def read_translations(path):
    """(context, source) -> translation of a .ts file; plural forms are left out."""
    found = {}
    if path:
        for context in ET.parse(path).getroot().iter('context'):
            name = context.findtext('name')
            for message in context.iter('message'):
                text = message.findtext('translation')
                if message.get('numerus') != 'yes' and text:
                    found[(name, message.findtext('source'))] = text
    return found


TRANSLATIONS = read_translations(translation)


def tr(context, source):
    """The window's text in its language."""
    return TRANSLATIONS.get((context, source), source)


def pattern(context, template, *parts):
    """A regular expression of a translated text whose %1, %2, ... are the given
    expressions."""
    text = re.escape(tr(context, template))
    for number, part in enumerate(parts, 1):
        text = text.replace(re.escape('%%%d' % number), part)
    return text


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
        A.named(main, pattern('QueueTexts', 'Information (%1 read, %2 not read)', '6 .*', '1'))
        shot(main, 'page1')

        A.press(A.find(main, 'push button', tr('TWizard', 'Next')))
        streams = A.find(main, 'list', tr('TSelectionPage', 'Streams'))
        for rule in (pattern('SelectionChoices', '%1: %2', re.escape(tr('TrackType', 'Audio')), 'Japanese.*'),
                     pattern('SelectionChoices', '%1: %2', re.escape(tr('TrackType', 'Subtitles')),
                             '.*' + re.escape(tr('TrackFlagText', 'forced')) + '.*'),
                     re.escape(tr('SelectionChoices', 'Chapters')) + '.*'):
            A.tick(A.row(streams, rule))

        A.press(A.find(main, 'push button', tr('TWizard', 'Settings')))
        settings = window(app, 'dialog')
        A.set_text(A.find(settings, 'text', tr('TSetForm', 'Names of the extracted tracks')), '{file}/{language}.{ext}')
        shot(settings, 'settings')
        A.press(A.find(settings, 'push button', tr('TSetForm', 'OK')))

        A.press(A.find(main, 'push button', tr('TWizard', 'Next')))
        A.named(main, '|'.join(re.escape(tr('RunMessages', end))
                               for end in ('Process Complete', 'Process Complete with Warnings')), timeout=120)
        shot(main, 'page3')

        # The same run again: every output is in the way now.
        A.press(A.find(main, 'push button', tr('TWizard', 'Back')))
        A.press(A.find(main, 'push button', tr('TWizard', 'Next')))
        conflicts = window(app, 'dialog')
        A.find(conflicts, 'tree', tr('TConflictDialog', 'Outputs in conflict'))
        shot(conflicts, 'conflicts')
        A.press(A.find(conflicts, 'push button', tr('TConflictDialog', 'Cancel')))
    finally:
        wizard.terminate()
        wizard.wait()


def one_file():
    """Page 2 with the named tracks of one episode."""
    wizard = A.start(program, os.path.join(series, 'Episode 01.mkv'))
    try:
        app = A.application('qorvex-wizard')
        main = window(app, name='QORVEX Wizard')
        A.press(A.find(main, 'push button', tr('TWizard', 'Next')))
        streams = A.find(main, 'list', tr('TSelectionPage', 'Streams'))
        for row in (pattern('StreamTexts', 'Track %1: %2', r'\d+', re.escape(tr('TrackType', 'Audio'))) + ', .*Japanese.*',
                    pattern('StreamTexts', 'Track %1: %2', r'\d+', re.escape(tr('TrackType', 'Subtitles'))) + ', .*'):
            A.tick(A.row(streams, row))
        shot(main, 'page2')
    finally:
        wizard.terminate()
        wizard.wait()


A.main(lambda: (season(), one_file()))
