/*
 * Finds the processes below a given one through /proc and kills them with the groups they lead.
 * ReadProcesses takes a snapshot of parent and group links, and Below walks it downwards from the
 * root. KillProcessTree repeats that walk, stopping what it finds, until a round turns up nothing
 * new, and then sends SIGKILL.
 */
#include "ProcessTree.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <map>
#include <set>
#include <unistd.h>

namespace
{

// How often the tree is looked at again for processes started while it was stopped.
constexpr int StopRounds = 8;

struct TProcessLinks
{
    pid_t Parent = 0;
    pid_t Group = 0;
};

// From /proc/PID/stat: "pid (name) state ppid pgrp ...", the name may hold anything.
std::map<pid_t, TProcessLinks> ReadProcesses()
{
    std::map<pid_t, TProcessLinks> processes;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // A process may end between the listing and this open; it is then left out.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray fields = stat.readAll();
        // Cutting after the last ")" keeps a name with spaces or brackets from shifting the
        // fields: "42 (a) b) S 7 42" leaves "S", "7", "42", so parent 7 and group 42.
        const QList<QByteArray> after = fields.mid(fields.lastIndexOf(')') + 2).split(' ');
        if (after.size() > 2)
            processes[pid] = {static_cast<pid_t>(after[1].toInt()), static_cast<pid_t>(after[2].toInt())};
    }
    return processes;
}

std::vector<pid_t> Below(pid_t root, const std::map<pid_t, TProcessLinks>& processes)
{
    std::multimap<pid_t, pid_t> children;
    for (const auto& [pid, links] : processes)
        children.emplace(links.Parent, pid);
    std::vector<pid_t> found;
    std::vector<pid_t> pending{root};
    while (!pending.empty()) {
        const pid_t parent = pending.back();
        pending.pop_back();
        const auto [begin, end] = children.equal_range(parent);
        for (auto child = begin; child != end; ++child) {
            // The entries are read one after another, so the links may not fit together; taking
            // each pid once ends the walk even on a loop.
            if (std::find(found.begin(), found.end(), child->second) != found.end())
                continue;
            found.push_back(child->second);
            pending.push_back(child->second);
        }
    }
    return found;
}

} // namespace

std::vector<pid_t> DescendantsOf(pid_t root)
{
    return Below(root, ReadProcesses());
}

void KillProcessTree(pid_t root)
{
    std::set<pid_t> stopped{root};
    ::kill(-root, SIGSTOP);
    ::kill(root, SIGSTOP);
    for (int round = 0; round < StopRounds; ++round) {
        bool more = false;
        for (const pid_t pid : DescendantsOf(root))
            if (stopped.insert(pid).second) {
                ::kill(pid, SIGSTOP);
                more = true;
            }
        if (!more)
            break;
    }
    // Read before the first SIGKILL, while the stopped processes still show their groups. Only a
    // group's leader has its group killed, so a group led from outside the tree is spared.
    const std::map<pid_t, TProcessLinks> processes = ReadProcesses();
    ::kill(-root, SIGKILL);
    for (const pid_t pid : stopped) {
        const auto process = processes.find(pid);
        if (process != processes.end() && process->second.Group == pid)
            ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
    }
}
