// Merging data into one WordprocessingML part (the document body, a header or
// a footer), in place.
//
// What a template may hold:
// - MERGEFIELD fields, simple (w:fldSimple) or complex (w:fldChar begin,
//   instruction text in any number of runs, separate, result, end), with the
//   switches \* Upper, \* Lower, \* FirstCap, \* Caps, \b "text before" and
//   \f "text after" (both only when the value is not empty); \* MERGEFORMAT
//   and \* CHARFORMAT are accepted and change nothing (the value takes the
//   formatting of the field's displayed result, else of its code), other
//   switches are ignored. Field names are compared without regard to case; a
//   name no data source knows merges as empty text.
// - IF fields: IF operand operator operand "then text" "else text", with the
//   operators = and <> comparing the operands as text, exactly. Operands and
//   texts are words or quoted texts and may hold nested fields; a nested
//   field's result always counts as one operand, even when it is empty or
//   holds blanks, so { IF { MERGEFIELD Bemerkung } = "" "…" "…" } works
//   without quotes. The chosen text keeps the formatting it has in the field
//   code. Another operator gives "Fehler! Unbekannter Operator.".
// - A repeating table row: a table row holding a bookmark whose name starts
//   with "Wiederholen" (any letter case; for instance "Wiederholen" or
//   "Wiederholen_Posten") in any of its cells. The row is repeated once per
//   record of the rows source after its caption record; the bookmark, and
//   any other bookmark inside the row (its name would repeat), is removed
//   from the result.
// A field must begin and end in the same paragraph; a field that does not, and
// any field of another type (PAGE, DATE …), stays in the document unchanged.
// Line breaks in a value (CR LF, LF or CR) become line breaks, tabs become
// tabs; characters XML cannot hold are left out.
// Elements are recognised by the namespace prefix word processors write for
// WordprocessingML, "w:".
#pragma once

#include <pugixml.hpp>

namespace plat::word {

class DataSource;

// The data of a merge; either source may be missing (null).
struct MergeInput {
    // Its first record fills the fields (the one-record data files).
    const DataSource *record = nullptr;
    // Its first record is the caption record, the records after it fill one
    // repeating row each (the detail file of an invoice, a list data file).
    const DataSource *rows = nullptr;
};

// Merges `input` into the part whose root element is `root`. Inside a
// repeating row a field takes its value from the row's record, else from the
// record source; in the other rows of a table that has a repeating row it
// takes the caption record first, then the record source; everywhere else the
// record source first, then the caption record. Without a rows source a
// repeating row stays a single row, merged like the rest. Never throws.
void mergePart(pugi::xml_node root, const MergeInput &input);

} // namespace plat::word
