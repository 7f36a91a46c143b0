#pragma once

#include "SelectionChoices.h"

#include <QStringList>

#include <vector>

// The rows of page 2 as the list shows them.
inline QStringList ChoiceTexts(const std::vector<TSelectionChoice>& choices)
{
    QStringList texts;
    for (const TSelectionChoice& choice : choices)
        texts.append(choice.Text);
    return texts;
}
