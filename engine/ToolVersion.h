#pragma once

#include "ConsoleRunner.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>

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

// Asks a tool for its version, once, without waiting for it: Checked follows, never
// from inside Start.
class TToolVersionCheck : public QObject
{
    Q_OBJECT

public:
    explicit TToolVersionCheck(QObject* parent = nullptr);

    void Start(const QString& program);
    // Kills the tool; no Checked follows.
    void Stop();

signals:
    // refusal: why the tool cannot be used (not started, no version said, too old);
    // empty when it can, and then version is its version.
    void Checked(const TToolVersion& version, const QString& refusal);

private:
    void RunnerTerminated(const TCommandEnd& end);

    TConsoleRunner Runner;
    QByteArray Output;
};
Q_DECLARE_METATYPE(TToolVersion)
