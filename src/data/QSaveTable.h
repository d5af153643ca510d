// Quick-save IDs. An ID stands in a script where play resumes after a reload. It is greater than every command and
// operand, and fits the 24 bits of a save parameter. The scripts number their own IDs (docs/world-format.md).
#pragma once

namespace QSaveTable {

inline constexpr int NONE = 0;          // the slot holds no quick-save point
inline constexpr int QS_ = 16100000;    // the lowest ID
inline constexpr int COMP_ = 16100001;  // follows every Cmd::COMP
inline constexpr int LOT_ = 16100002;   // follows every Cmd::LOT

// Play resumes at the element after the ID.
inline constexpr int RESUME_OFFSET = 1;

}  // namespace QSaveTable
