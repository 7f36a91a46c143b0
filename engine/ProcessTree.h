#pragma once

#include <sys/types.h>

#include <vector>

// The processes a tool started, found before it is killed: a child that made a
// session or a process group of its own escapes a kill of the tool's group.

// The processes below `root` (children, their children, ...), read from /proc; empty
// where /proc is not there.
std::vector<pid_t> DescendantsOf(pid_t root);

// Kills the process, its group, and every process below it with the groups they
// lead. They are stopped first, so that none starts another meanwhile.
void KillProcessTree(pid_t root);
