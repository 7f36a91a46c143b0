#pragma once

#include <QString>

#include <vector>

// One node of the information tree: its text and its children, in order.
struct TInfoNode
{
    QString Text;
    std::vector<TInfoNode> Children;
};
