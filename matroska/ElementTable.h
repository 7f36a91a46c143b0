#pragma once

// The table-driven element loop. Each master element's children are one constexpr
// table of TChild rows (ID, name, how the child is read and where it goes); ReadChild
// is the only dispatch, ReadChildren the loop of every master element, and
// EnterMaster the only place where a child element is opened.

#include "EbmlElement.h"
#include "EbmlReader.h"
#include "ReadLimits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// What the loop does after a child.
enum class TNext { Continue, CutShort, Stop };
// How a loop ended: at the element's end (for an element of unknown size, also at
// the end of the file between two children), cut short (end of file, a child cut
// short or not valid), or stopped by a child (the first Cluster).
enum class TLoopEnd { AtEnd, CutShort, Stopped };

template <class TRecord>
struct TChild
{
    std::uint32_t ID;
    std::string_view Name; // given to the value reader, shown in its error message
    TNext (*Read)(TEbmlElement& element, std::string_view name, TRecord& record);
};

template <class TRecord>
struct TMasterTable
{
    using Record = TRecord;

    std::span<const TChild<TRecord>> Children;
    void (*Begin)(TRecord& record) = nullptr; // before the first child
    void (*End)(TRecord& record) = nullptr;   // after the loop, however it ended
    std::size_t MaxRecords = 0;               // in one list, for a table read by AppendTo (ReadLimits.h)
    std::uint64_t TLeftOutRecords::*LeftOut = nullptr; // where AppendTo counts the records it passes over
};

// Reads one child whose header has just been read, by its row of the table; a child
// without a row is skipped.
template <class TRecord>
TNext ReadChild(TEbmlElement& child, const TMasterTable<TRecord>& table, TRecord& record)
{
    const auto rule = std::find_if(table.Children.begin(), table.Children.end(),
                                   [&](const TChild<TRecord>& row) { return row.ID == child.ID; });
    if (rule == table.Children.end()) {
        child.Skip();
        return TNext::Continue;
    }
    return rule->Read(child, rule->Name, record);
}

// The element loop. `child` is the caller's scratch element.
template <class TRecord>
TLoopEnd ReadChildren(TEbmlElement& child, const TMasterTable<TRecord>& table, TRecord& record)
{
    TEbmlReader& reader = child.Reader();
    if (table.Begin)
        table.Begin(record);
    TLoopEnd end = TLoopEnd::AtEnd;
    while (reader.InsideParent()) {
        if (!reader.ReadChildHeader(child)) {
            if (!reader.EndsAtFileEnd(child))
                end = TLoopEnd::CutShort;
            break;
        }
        const TNext next = ReadChild(child, table, record);
        if (next != TNext::Continue) {
            end = next == TNext::Stop ? TLoopEnd::Stopped : TLoopEnd::CutShort;
            break;
        }
    }
    if (table.End)
        table.End(record);
    return end;
}

// Opens a master child, reads it with `read`, and closes it when it was read to its
// end; a child cut short stays open and ends the parent's loop too.
template <class TRead>
TNext EnterMaster(TEbmlElement& element, TRead read)
{
    TEbmlReader& reader = element.Reader();
    if (reader.Depth() >= ReadLimit::ElementDepth) {
        element.Skip();
        return TNext::Continue;
    }
    reader.Push(element);
    TEbmlElement child(reader);
    if (read(child) != TLoopEnd::AtEnd)
        return TNext::CutShort;
    reader.Pop();
    return TNext::Continue;
}

template <class TMember>
struct TMemberTraits;
template <class TRecord, class TField>
struct TMemberTraits<TField TRecord::*>
{
    using Record = TRecord;
    using Field = TField;
};
template <auto Member>
using RecordOf = typename TMemberTraits<decltype(Member)>::Record;
template <auto Member>
using FieldOf = typename TMemberTraits<decltype(Member)>::Field;
template <const auto& Table>
using TableRecord = typename std::remove_cvref_t<decltype(Table)>::Record;

// Value children. Integer fields keep the low bits of the value read; a value passed
// over (ReadLimits.h) leaves the field as it was.
template <auto Field>
TNext ReadUInt(TEbmlElement& element, std::string_view name, RecordOf<Field>& record)
{
    if (const std::optional<std::uint64_t> value = element.ReadValueUINT(name))
        record.*Field = static_cast<FieldOf<Field>>(*value);
    return TNext::Continue;
}

template <auto Field>
TNext ReadFloat(TEbmlElement& element, std::string_view name, RecordOf<Field>& record)
{
    if (const std::optional<double> value = element.ReadValueFloat(name))
        record.*Field = *value;
    return TNext::Continue;
}

template <auto Field>
TNext ReadString(TEbmlElement& element, std::string_view name, RecordOf<Field>& record)
{
    if (std::optional<std::string> value = element.ReadValueString(name))
        record.*Field = std::move(*value);
    return TNext::Continue;
}

// Master children. Inside: the child's values go into the parent's own record.
template <const auto& Table>
TNext Inside(TEbmlElement& element, std::string_view, TableRecord<Table>& record)
{
    return EnterMaster(element, [&](TEbmlElement& child) { return ReadChildren(child, Table, record); });
}

// Into: the child's values go into a record embedded in the parent's.
template <auto Part, const auto& Table>
TNext Into(TEbmlElement& element, std::string_view, RecordOf<Part>& record)
{
    return EnterMaster(element, [&](TEbmlElement& child) { return ReadChildren(child, Table, record.*Part); });
}

// AppendTo: the child makes a new record, added to the parent's list only when the
// child was read to its end. Beyond the table's MaxRecords or the model's memory
// budget the child is skipped, and counted.
template <auto List, const auto& Table>
TNext AppendTo(TEbmlElement& element, std::string_view, RecordOf<List>& owner)
{
    static_assert(Table.MaxRecords > 0, "a list's table names its limit");
    static_assert(Table.LeftOut != nullptr, "a list's table names where its records passed over are counted");
    TReadBudget& budget = element.Reader().Budget;
    if (!budget.TakeRecord((owner.*List).size(), Table.MaxRecords, sizeof(TableRecord<Table>))) {
        ++(budget.LeftOut.*Table.LeftOut);
        element.Skip();
        return TNext::Continue;
    }
    return EnterMaster(element, [&](TEbmlElement& child) {
        TableRecord<Table> record;
        const TLoopEnd end = ReadChildren(child, Table, record);
        if (end == TLoopEnd::AtEnd)
            (owner.*List).push_back(std::move(record));
        return end;
    });
}
