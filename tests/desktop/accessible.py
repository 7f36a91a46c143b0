"""Finds and drives the wizard's window through its accessibility tree (AT-SPI), as a
screen reader or a keyboard user reaches it: controls by role and accessible name,
buttons pressed by their action, text set through the editable text, list rows read
by name. Run under run-desktop.sh with Debian's python (pyatspi is a Debian package)."""

import os
import re
import subprocess
import sys
import time

import pyatspi

# Views with many rows: their rows are read only when asked for, never walked through
# while looking for a control.
ROW_HOLDERS = {'list', 'tree', 'tree table', 'table'}


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=30.0, every=0.1):
    """What probe() gives once it is truthy; fails naming what was awaited."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception:  # a widget may go away while it is read
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Failure('waited %.0f s for %s' % (timeout, what))
        time.sleep(every)


def application(name, timeout=90.0):
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        return None
    return wait_for('%s on the accessibility bus' % name, probe, timeout)


def role(accessible):
    return accessible.getRoleName()


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def enabled(accessible):
    return accessible.getState().contains(pyatspi.STATE_ENABLED)


def checked(accessible):
    return accessible.getState().contains(pyatspi.STATE_CHECKED)


def children(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child


def controls(root):
    """The shown accessibles under root, depth first, rows of views left out."""
    stack = [root]
    while stack:
        accessible = stack.pop()
        try:
            if accessible is not root and not showing(accessible):
                continue
            yield accessible
            if role(accessible) in ROW_HOLDERS and accessible is not root:
                continue
            stack.extend(reversed(list(children(accessible))))
        except Exception:
            continue


def find(root, role_name, name, timeout=30.0):
    """The shown control of that role whose accessible name matches the pattern."""
    pattern = re.compile(name)

    def probe():
        for accessible in controls(root):
            if role(accessible) == role_name and pattern.fullmatch(accessible.name or ''):
                return accessible
        return None
    return wait_for('a %s named /%s/' % (role_name, name), probe, timeout)


def press(button, timeout=30.0):
    """Presses a button once it is enabled, as Enter on it would."""
    wait_for('%r to be enabled' % button.name, lambda: enabled(button), timeout)
    actions = button.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == 'Press':
            actions.doAction(i)
            return
    raise Failure('%r cannot be pressed' % button.name)


def set_text(edit, text):
    edit.queryEditableText().setTextContents(text)
    wait_for('%r to hold %r' % (edit.name, text), lambda: text_of(edit) == text, 10)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def rows(view):
    """The names of a list's rows, in order."""
    return [row.name for row in children(view)]


def row(view, name, timeout=30.0):
    pattern = re.compile(name)
    return wait_for('a row named /%s/ in %r' % (name, view.name),
                    lambda: next((r for r in children(view) if pattern.fullmatch(r.name or '')), None), timeout)


def tick(item):
    """Ticks a list row: a click on its box, as a person would; Space when the click
    missed."""
    x, y, width, height = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(['xdotool', 'mousemove', str(x + height // 2), str(y + height // 2), 'click', '1'], check=True)
    try:
        wait_for('%r to be ticked' % item.name, lambda: checked(item), 2)
    except Failure:
        subprocess.run(['xdotool', 'key', 'space'], check=True)
        wait_for('%r to be ticked' % item.name, lambda: checked(item), 5)


def last_row(view, column):
    """The text of a column of a table's last row."""
    table = view.queryTable()
    return table.getAccessibleAt(table.nRows - 1, column).name


def check(condition, message):
    if not condition:
        raise Failure(message)


def main(steps):
    """Runs a check, printing its failure without a Python trace."""
    try:
        steps()
    except Failure as failure:
        print('FAIL: %s' % failure, file=sys.stderr)
        # What the window said, which often tells why.
        log = os.path.join(os.getcwd(), 'wizard.log')
        if os.path.exists(log):
            with open(log, errors='replace') as said:
                print('qorvex-wizard said:\n' + said.read(), file=sys.stderr)
        sys.exit(1)
    print('PASS')


def start(program, *arguments, env=None):
    """Starts the program with its standard error in a file beside the working folder.
    A program that could not reach the display, as happens now and then just after the
    display started on a loaded machine, is started again, twice at most."""
    path = os.path.join(os.getcwd(), 'wizard.log')
    for attempt in range(3):
        with open(path, 'w') as log:
            process = subprocess.Popen([program, *arguments], stdout=log, stderr=subprocess.STDOUT,
                                       env=dict(os.environ, **(env or {})))
        try:
            process.wait(timeout=2)
        except subprocess.TimeoutExpired:
            return process
        with open(path, errors='replace') as said:
            if 'could not connect to display' not in said.read() or attempt == 2:
                return process
        print('%s could not reach the display; starting it again' % os.path.basename(program), file=sys.stderr)
        time.sleep(1)
    return process


def named(root, name, timeout=30.0):
    """The shown control of any role whose accessible name matches the pattern."""
    pattern = re.compile(name)
    return wait_for('a control named /%s/' % name, lambda: next(
        (c for c in controls(root) if pattern.fullmatch(c.name or '')), None), timeout)
