// The columns of the case grid: column 0 numbers the rows, columns 1..45 hold the fields of a case in the
// order of the case table, each named after its field. A cell is read or written by its column only
// through these names.
#pragma once

namespace quorvel::case_column {

inline constexpr int RowNumber = 0;
inline constexpr int 適用 = 1;  // the remark
inline constexpr int ptn = 2;   // the column-base pattern
inline constexpr int Dx = 3;
inline constexpr int Dy = 4;
inline constexpr int t1 = 5;
inline constexpr int t2 = 6;
inline constexpr int r = 7;
inline constexpr int 材種No = 8;  // the steel grade's list index
inline constexpr int 材種名 = 9;  // the steel grade's name
inline constexpr int Bx = 10;
inline constexpr int By = 11;
inline constexpr int t = 12;  // the base plate's thickness
inline constexpr int dcx = 13;
inline constexpr int dcy = 14;
inline constexpr int dtx = 15;
inline constexpr int dty = 16;
inline constexpr int φ = 17;  // the bolt diameter
inline constexpr int ntx = 18;
inline constexpr int nty = 19;
inline constexpr int lb = 20;
inline constexpr int Abe = 21;  // the modulus E
inline constexpr int NL = 22;
inline constexpr int NEx = 23;
inline constexpr int NEy = 24;
inline constexpr int Mpx = 25;
inline constexpr int Mpy = 26;
inline constexpr int Qdx = 27;
inline constexpr int Qdy = 28;
inline constexpr int Rib = 29;  // ribs chosen: 1, none: 0
inline constexpr int Ribt = 30;
inline constexpr int Ribb = 31;
inline constexpr int Ribh = 32;
inline constexpr int RibS = 33;
inline constexpr int ABFt = 34;
inline constexpr int ABLFt = 35;
inline constexpr int ABSFt = 36;
inline constexpr int BPFt = 37;
inline constexpr int BPLFt = 38;
inline constexpr int BPSFt = 39;
inline constexpr int BPLFs = 40;
inline constexpr int BPSFs = 41;
inline constexpr int cFc = 42;
inline constexpr int LcFc = 43;
inline constexpr int ScFc = 44;
inline constexpr int 方針 = 45;  // the design policy

// The data columns, first to last.
inline constexpr int First = 適用;
inline constexpr int Last = 方針;

}  // namespace quorvel::case_column
