#ifndef FILEICON_H
#define FILEICON_H

#include <QIcon>
#include <QString>

// An icon made of image files that reads each file only when the icon is
// first drawn in the mode and state that file stands for. Qt's own icon
// reads every file as it is added, so a window with many actions read all
// their pictures (the checked and hovered ones too, and those of actions
// that never show) before it could show. Add files with QIcon::addFile as
// to any icon; what is drawn is what an icon made from the same files draws.
// Unlike that icon, it is never null (QIcon::isNull would have to read the
// files to say), even when its files cannot be read: then it draws nothing.
QIcon fileIcon();
QIcon fileIcon(const QString& path);

// The shipped toolbar pictures come at two sizes: "<name>.png" (96 pixels)
// and "<name>-50.png", the size the toolbars show them at. The one for
// this screen: the smaller one unless the screen has more than one device
// pixel to a pixel (a picture that is no PNG comes in one size).
QString toolbarPicture(const QString& path);
QIcon toolbarIcon(const QString& path);

#endif
