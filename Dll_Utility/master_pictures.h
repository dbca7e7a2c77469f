// The explanatory sketches beside the maintenance grid: which dimension each column of a joint master
// means, the section of the chosen steel class with its dimensions P1..Pn, and a layered building part
// for the dead loads. Drawn at the picture box's size.
#pragma once

#include <QPixmap>
#include <QSize>

namespace dravelin {

// Picture `which` (1 or 2) of a master kind; for 鋼材M the section of classNo. An empty pixmap for a
// kind that shows no picture.
QPixmap MasterPicture(int kind, int which, int classNo, const QSize& size);

}  // namespace dravelin
