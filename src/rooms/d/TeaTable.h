#pragma once
// Which picture the tea table shows close up in "D_2" (the rows of "D" show the same from afar).
namespace mz {

// s, y, c: the teapot set, the teacup and the tea canister are on the table.
// Returns the index into the table's pictures, or -1 for the empty table.
inline int teaTablePicture(bool s, bool y, bool c) {
    if (!s) return y ? 4 : -1;  // without the saucer the cup stands alone
    if (y && c) return 3;
    if (y) return 1;
    if (c) return 2;
    return 0;
}

}  // namespace mz
