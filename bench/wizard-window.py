"""Times the real window from outside, as a person with a screen reader meets it: the
wizard is started on a folder of Matroska files, and its accessibility tree is asked,
again and again, what the information tree's box says. Prints:
 - when the window first answers, and when its caption says every file is read and the
   tree holds a root for each (from the start of the process);
 - the longest time the window took to answer meanwhile and in the two seconds after
   (its user-interface thread answers, so a stall shows as a late answer; each answer
   also costs a trip over the accessibility bus, about a millisecond);
 - the processor time the window's user-interface thread had used by then.
Run it under tests/desktop/run-desktop.sh with Debian's python (pyatspi).

usage: wizard-window.py WIZARD FOLDER FILES"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'desktop'))
import accessible as A

AFTER = 2.0  # seconds of answers still timed once the files are listed


def thread_time(pid):
    """Processor seconds of the process's first thread, which runs the window."""
    with open('/proc/%d/task/%d/stat' % (pid, pid)) as stat:
        fields = stat.read().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')


def main():
    program, folder, files = os.path.abspath(sys.argv[1]), sys.argv[2], int(sys.argv[3])
    final = 'Information (%d files)' % files
    start = time.monotonic()
    wizard = subprocess.Popen([program, folder], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        app = A.application('qorvex-wizard', timeout=30)
        box = A.find(app, 'panel', r'Information.*', timeout=30)
        answered = time.monotonic() - start
        tree = A.find(box, 'tree', 'Information tree')
        longest, longest_at, caption = 0.0, 0.0, box.name
        listed = None
        while listed is None or time.monotonic() - start < listed + AFTER:
            asked = time.monotonic()
            caption = box.name
            took = time.monotonic() - asked
            if took > longest:
                longest, longest_at = took, asked - start
            if listed is None and caption == final and tree.queryTable().nRows >= files:
                listed = time.monotonic() - start
                cpu = thread_time(wizard.pid)
            if listed is None and asked - start > 120:
                sys.exit('the window still said "%s" after 120 s' % caption)
            time.sleep(0.005)
        print('window first answered: %.0f ms after start' % (answered * 1000))
        print('time until every root is in the tree and the caption is final: %.0f ms' % (listed * 1000))
        print('longest answer until then and %.0f s after: %.0f ms (at %.0f ms)' % (AFTER, longest * 1000,
                                                                                    longest_at * 1000))
        print('processor time of the user-interface thread until listed: %.0f ms' % (cpu * 1000))
    finally:
        wizard.terminate()
        wizard.wait()


if __name__ == '__main__':
    main()
