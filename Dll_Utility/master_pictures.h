// The explanatory sketches beside the maintenance grid: which dimension each column of a joint master
// means, the section of the chosen steel class with its dimensions P1..Pn, and a layered building part
// for the dead loads. Drawn at the picture box's size.
#pragma once

#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

namespace dravelin {

// Picture `which` (1 or 2) of a master kind; for 鋼材M the section of classNo. An empty pixmap for a
// kind that shows no picture.
QPixmap MasterPicture(int kind, int which, int classNo, const QSize& size);

// What the section picture of a 鋼材M class is made of, in its drawing units: the areas its outlines and
// dimension lines cover, and the bounds of each label's glyphs. A label is read wrongly, or not at all,
// where a line crosses it.
struct PictureLabel {
    QString Text;
    QRectF Box;
};
struct PictureParts {
    QRectF Area;  // the whole picture
    QList<QPainterPath> Lines;
    QList<PictureLabel> Labels;
};
PictureParts SteelSectionParts(int classNo);

}  // namespace dravelin
