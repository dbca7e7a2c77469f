#pragma once
// The eleven column-base patterns as the pattern chooser lists them, with what a plan view of each shows.
#include <QString>
#include <vector>

namespace quorvel::section_pictures {

enum class ColumnShape { HSection, Box, RoundPipe, DiagonalBox };

enum class BoltLayout {
    FourCorners,  // (±dtx, ±dty)
    FourOnAxes,   // one bolt in front of each face
    EightAround,  // corners and face centres
    Circle,       // on a circle round the pipe, one on the x axis
};

enum class RibLayout {
    None,
    HMidDepth,           // between the flanges at mid-depth, both sides of the web
    HWebLine,            // outside each flange, in line with the web
    HWebLineAndTips,     // outside each flange, in line with the web and with both flange tips
    BoxCorners,          // the walls carried on past each corner, both ways
    BoxCornersAndFaces,  // as BoxCorners plus one at the centre of each face
};

struct ColumnBasePattern {
    int ptn;
    QString caption;      // the chooser's entry text
    QString key;          // the chooser's key; also names the icon file
    QString pictureFile;  // the section picture the input panel shows
    ColumnShape shape;
    BoltLayout bolts;
    RibLayout ribs;
};

const std::vector<ColumnBasePattern>& columnBasePatterns();

QString iconFileName(const ColumnBasePattern& pattern);  // relative to the image folder

}  // namespace quorvel::section_pictures
