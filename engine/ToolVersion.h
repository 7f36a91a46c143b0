#pragma once

#include "ConsoleRunner.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <compare>
#include <optional>

struct TToolVersion
{
    int Major = 0;
    int Minor = 0;
    int Patch = 0;

    auto operator<=>(const TToolVersion& other) const = default;
    QString Text() const; // "74.0.0"
};

// The oldest mkvextract that takes every mode of an input in one call.
inline constexpr TToolVersion OldestToolVersion{17, 0, 0};

// The version in the first line of `mkvextract --version`:
// "mkvextract v74.0.0 ('You Oughta Know') 64-bit".
std::optional<TToolVersion> ParseToolVersion(QByteArrayView output);

// How long a tool may take to say its version before it is given up.
inline constexpr std::chrono::milliseconds ToolVersionTimeLimit{10000};

// Asks a tool for its version, once, without waiting for it: Checked follows, never
// from inside Start. A tool that has not ended within the limit is killed and refused.
class TToolVersionCheck : public QObject
{
    Q_OBJECT

public:
    explicit TToolVersionCheck(std::chrono::milliseconds limit = ToolVersionTimeLimit, QObject* parent = nullptr);

    void Start(const QString& program);
    // Kills the tool; no Checked follows.
    void Stop();

signals:
    // refusal: why the tool cannot be used (not started, no version said, too old);
    // empty when it can, and then version is its version.
    void Checked(const TToolVersion& version, const QString& refusal);

private:
    void RunnerTerminated(const TCommandEnd& end);
    void TimeUp();

    TConsoleRunner Runner;
    QTimer Limit;
    QByteArray Output;
};
Q_DECLARE_METATYPE(TToolVersion)
