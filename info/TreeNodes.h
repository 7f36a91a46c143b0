#pragma once

struct TMatroskaInfo;
class TCodecNames;

// Adds the tree's nodes below the root's "Size", and the stream list's rows, made
// from the typed record of a file that was read.
void AddTreeNodes(TMatroskaInfo& info, const TCodecNames& codecNames);
