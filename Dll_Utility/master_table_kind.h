// The nine master tables, addressed by kind 1..9 in this order everywhere in the component.
#pragma once

#include <QString>
#include <QStringList>

namespace dravelin {

namespace kind {
inline constexpr int LiveLoads = 1;      // 積載荷重M
inline constexpr int Clients = 2;        // 取引先M
inline constexpr int Joints = 3;         // 継手M
inline constexpr int PinJoints = 4;      // ピン仕口M
inline constexpr int RigidJoints = 5;    // 剛仕口M
inline constexpr int SteelClasses = 6;   // 鋼材分類M
inline constexpr int SteelSections = 7;  // 鋼材M, by steel class
inline constexpr int BuildingParts = 8;  // 建築物の部分M
inline constexpr int DeadLoads = 9;      // 固定荷重M, by building part
inline constexpr int Count = 9;
}  // namespace kind

// Whether a kind has a master table.
inline constexpr bool IsMasterKind(int k) { return k >= 1 && k <= kind::Count; }

// The table name of kind 1..9 ("" outside that range).
QString MasterTableName(int kind);

// 区分CD of a shipped row, and of a row a user saved (the sample client row too).
inline constexpr int kShippedRow = 99;
inline constexpr int kUserRow = 1;

}  // namespace dravelin
