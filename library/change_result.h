#pragma once
// What a change of a library file (an append, a removal, a replacement) left behind:
// the codes the one safe write of library_edit gives and the operations of
// library_file pass on.
namespace library {

constexpr int LIBRARY_CHANGED = 0;  // the new library is in place and on the disk
// The new library is in place, but the disk did not confirm it (message shown): a
// power cut now may still bring back the old one, whole.
constexpr int LIBRARY_CHANGED_UNCONFIRMED = 1;
// Refused, or a write failed: the library is byte for byte the old one (message shown).
constexpr int LIBRARY_UNCHANGED = -1;
// Removal or replacement: the file cannot be opened for writing (gone, read-only, not
// ours). Nothing was shown and nothing changed.
constexpr int LIBRARY_NOT_OPENED = -2;

}  // namespace library
