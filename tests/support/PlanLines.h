#pragma once

#include "OutcomeTexts.h"
#include "Plan.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

// What a plan says of each input, one line per input: "file: output, output" with
// the outputs' paths below the output folder, or "file: <why nothing>".
inline QStringList PlanLines(const TPlan& plan)
{
    QStringList lines;
    for (const TInputPlan& input : plan.Inputs) {
        QStringList outputs;
        for (const TPlannedOutput& output : input.Outputs)
            for (const TOutputFile& file : OutputFiles(output))
                outputs.append(QDir(input.OutputFolder).relativeFilePath(file.Path));
        lines.append(QFileInfo(input.InputPath).fileName() + ": "
                     + (input.Runs() ? outputs.join(", ") : '<' + SkipText(input.Skip, input.SkipDetail) + '>'));
    }
    return lines;
}
