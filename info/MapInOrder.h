#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// Runs read(i) for every i in [0, count) on worker threads, and take(i) on the calling
// thread in order, each once read(i) has returned. A read starts at most `ahead`
// indexes beyond the last one taken, so that what waits to be taken stays bounded.
// read must not raise; when take raises, the reads still running end and the
// exception goes on to the caller.
void RunInOrder(qsizetype count, qsizetype ahead, const std::function<void(qsizetype)>& read,
                const std::function<void(qsizetype)>& take);

// Maps every path through work on worker threads and hands each result to take on the
// calling thread, in the order of the paths, as soon as it and those before it are
// there. This is how the commands read many files: each one's information pass on a
// worker, the output in order while the next files are read.
template <typename TWork, typename TTake>
void MapInOrder(const QStringList& paths, TWork work, TTake take)
{
    using TResult = std::invoke_result_t<TWork&, const QString&>;
    constexpr qsizetype Ahead = 64;
    std::vector<std::optional<TResult>> results(Ahead); // by index modulo Ahead
    RunInOrder(
        paths.size(), Ahead, [&](qsizetype i) { results[i % Ahead].emplace(work(paths[i])); },
        [&](qsizetype i) {
            TResult result = std::move(*results[i % Ahead]);
            results[i % Ahead].reset();
            take(std::move(result));
        });
}
