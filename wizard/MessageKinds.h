#pragma once

// How a message is shown, named once for those that ask (the runs, the window) and
// the window that shows it.

// A message box's kind, which sets its icon, and its buttons.
enum class TMessageKind { Information, Warning, Error, Confirmation };
enum class TMessageButtons { Ok, Yes, YesNo };

// The icons of the event log. Any int converts to it: the log shows no icon for others.
enum TLogIcon : int
{
    liInformation = 0,
    liError = 1,
    liWarning = 2,
};
